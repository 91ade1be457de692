#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QString>
#include <QTableWidget>
#include <string>

#include "references/gui/style_page.h"
#include "support/fake_seams.h"
#include "support/find_named.h"
#include "support/temp_folder.h"

namespace tq::test {

// The style page alone, on a data folder of its own.
class StylePageFixture : public testing::Test {
  protected:
    StylePageFixture() {
        state_.HostPlatform = Platform::kOther;
        state_.DataFolder = folder_.Path();
        state_.ProgramFolder = folder_.Path();
    }

    template <typename Child>
    Child* Find(const char* name) {
        return FindNamed<Child>(page_, name);
    }

    QTableWidget* Grid() { return Find<QTableWidget>("Tabelle"); }
    // Cell [column, row] of the grid, both counted from 1 as in a template.
    QString GridText(int column, int row) {
        const QTableWidgetItem* item = Grid()->item(row - 1, column);
        return item == nullptr ? QString() : item->text();
    }
    void TypeIntoGrid(int column, int row, const QString& text) {
        Grid()->item(row - 1, column)->setText(text);
    }
    void SelectGridCell(int column, int row) { Grid()->setCurrentCell(row - 1, column); }
    // Clicks the menu item of that object name, as the user does once the menu is up.
    void ChooseMenuItem(const char* menu, const char* item) {
        for (QAction* action : Find<QMenu>(menu)->actions()) {
            if (action->objectName() == QString::fromUtf8(item)) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << item;
    }
    std::string StyleFile(const std::string& name) const {
        return folder_.Path() + "tqstyles/" + name;
    }

    TempFolder folder_;
    ProgramState state_;
    FakeSeams seams_;
    StylePage page_{state_, seams_};
};

}  // namespace tq::test
