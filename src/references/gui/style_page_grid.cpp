/*
 * Maps the page's table to the shown template of state_.StyleTable and back. Template rows and
 * columns count from 1; a template row is table row minus one, while columns keep their numbers.
 * ShowTemplatePage fills the grid while filling_ is set. RichtLinieInternSpeichernClick copies the
 * whole shown template back and marks the style as modified. The menu commands change one row and
 * then call it.
 */
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

#include "references/gui/style_page.h"

namespace tq {

// The grid shows one template: its rows 1 to 10 are the table's rows 0 to 9, its columns 1 to 4
// the table's columns 1 to 4; the narrow column 0 only frames it.

QString StylePage::GridCell(int column, int row) const {
    // Template row 1 reads table row 0. A cell that has no item yet reads as empty.
    const QTableWidgetItem* item = Tabelle->item(row - 1, column);
    return item == nullptr ? QString() : item->text();
}

void StylePage::SetGridCell(int column, int row, const QString& text) {
    QTableWidgetItem* item = Tabelle->item(row - 1, column);
    if (item == nullptr) {
        Tabelle->setItem(row - 1, column, new QTableWidgetItem(text));
    } else {
        item->setText(text);
    }
}

int StylePage::CurrentGridRow() const {
    // With no current row, currentRow is -1, which becomes 0 and is clamped to row 1. Table row 9
    // gives row 10.
    return std::clamp(Tabelle->currentRow() + 1, 1, kStyleRows);
}

int StylePage::ShownTemplate() const {
    return RegisterPtyp->currentIndex() + 1;
}

void StylePage::ShowTemplatePage(int page) {
    const bool wasFilling = std::exchange(filling_, true);
    for (int column = 1; column <= kStyleColumns; ++column) {
        for (int row = 1; row <= kStyleRows; ++row) {
            SetGridCell(column, row,
                        QString::fromStdString(state_.StyleTable.Cell(page, column, row)));
        }
    }
    filling_ = wasFilling;
}

void StylePage::TabelleClick() {
    // Only the columns numbered kTemplateField and kTemplateFormat open a menu, and each opens its
    // own.
    if (Tabelle->currentColumn() == kTemplateField) {
        MenuFelder->popup(QCursor::pos());
    } else if (Tabelle->currentColumn() == kTemplateFormat) {
        MenuFormat->popup(QCursor::pos());
    }
}

void StylePage::RichtLinieInternSpeichernClick() {
    const int page = ShownTemplate();
    for (int column = 1; column <= kStyleColumns; ++column) {
        for (int row = 1; row <= kStyleRows; ++row) {
            state_.StyleTable.Cell(page, column, row) = GridCell(column, row).toStdString();
        }
    }
    state_.StyleModified = true;
}

void StylePage::SetCurrentFieldCell(int column, const QString& text) {
    SetGridCell(column, CurrentGridRow(), text);
    RichtLinieInternSpeichernClick();
}

void StylePage::EditorLeerzeileClick() {
    const int first = CurrentGridRow();
    // The row below the current one moves down by one; the last row falls off.
    for (int row = kStyleRows - 1; row >= first; --row) {
        for (int column = 1; column <= kStyleColumns; ++column) {
            SetGridCell(column, row + 1, GridCell(column, row));
        }
    }
    for (int column = 1; column <= kStyleColumns; ++column) {
        SetGridCell(column, first, QString());
    }
    RichtLinieInternSpeichernClick();
}

}  // namespace tq
