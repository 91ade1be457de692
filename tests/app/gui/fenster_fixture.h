#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QUuid>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/gui/fenster.h"
#include "app/gui/icon_bar.h"
#include "app/gui/main_menu.h"
#include "platform/string_grid.h"
#include "storage/platform_paths.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/find_named.h"
#include "support/sample_databases.h"
#include "support/temp_folder.h"

namespace tq::test {

// The main menu's items keep their object names; the window only connects the menu's signals.
inline QAction* MenuItem(TFenster& f, const char* name) {
    return f.menuBar()->findChild<QAction*>(QString::fromUtf8(name));
}

// The search tab's list and search box, found under their names.
inline StringGrid* ListeOf(const TFenster& f) {
    return FindNamed<StringGrid>(f, "Liste");
}

inline QLineEdit* SuchEingabeOf(const TFenster& f) {
    return FindNamed<QLineEdit>(f, "SuchEingabe");
}

// The icon bar places its tools and draws the unsaved-changes bar; the window never moves them.
inline QFrame* IconBarPanel(TFenster& f, const char* name) {
    return f.IconBarPart()->findChild<QFrame*>(QString::fromUtf8(name));
}

// A main window on a fresh temporary program folder, on a 1920 by 1080 screen, with a channel of
// its own so that no other test or running program counts as a first instance.
class FensterFixture : public testing::Test {
  protected:
    FensterFixture() {
        place_.programFolder = folder_.Path();
        place_.singleInstanceChannel =
            QStringLiteral("tq-test-") + QUuid::createUuid().toString(QUuid::Id128);
        place_.screenSize = [] { return QSize(1920, 1080); };
    }

    std::string SettingsPath() const {
        return SettingsFilePath(folder_.Path(), ComputerIdFromDriveSize(seams_.driveSize));
    }

    void StoreSettings(std::initializer_list<std::pair<const char*, const char*>> values) {
        SettingsStore settings;
        for (const auto& [key, value] : values) {
            settings.SetSetting(key, value);
        }
        SaveSettings(settings, SettingsPath());
    }

    TFenster& Start() {
        fenster_ = std::make_unique<TFenster>(state_, seams_, place_);
        fenster_->FormCreate();
        return *fenster_;
    }

    // Started on empty databases, the start-up timer run; tests put their records into the tables.
    TFenster& StartEmpty() {
        WriteFileAtomically(folder_.File("i.xml"), NotesFileWithNotes(0));
        WriteFileAtomically(folder_.File("l.xml"), ReferenceFileWithReferences(0));
        TFenster& f = Start();
        f.StartupTimer();
        return f;
    }

    // Lists every item and shows the one with this title through the refresh.
    void ShowListed(TFenster& f, const std::string& title) {
        f.SearchPart()->AlleAnzeigenClick();
        for (int row = 0; row < kResultListRows; ++row) {
            if (state_.ResultList.Cell(row, kListTitle) == title) {
                test::ListeOf(f)->SetRow(row);
                f.TimerTimer();
                return;
            }
        }
        ADD_FAILURE() << title << " is not listed";
    }

    // A note whose number is its row.
    void AddNote(int row, const std::string& title, const std::string& text,
                 const std::string& stamp) {
        RecordRow& note = state_.NoteTable.Row(row);
        note[kNoteNumber] = std::to_string(row);
        note[kNoteTitle] = title;
        note[kNoteText] = text;
        note[kNoteChanged] = stamp;
    }

    // A reference whose id is its row.
    void AddReference(int row, const std::string& label, const std::string& year,
                      const std::string& title, const std::string& annotation,
                      const std::string& stamp) {
        RecordRow& reference = state_.ReferenceTable.Row(row);
        reference[kRefId] = std::to_string(row);
        reference[kRefFirstAuthorLabel] = label;
        reference[kRefYear] = year;
        reference[kRefTitle] = title;
        reference[kRefAnnotation] = annotation;
        reference[kRefChanged] = stamp;
    }

    TempFolder folder_;
    FakeSeams seams_;
    ProgramState state_;
    StartupPlace place_;
    std::unique_ptr<TFenster> fenster_;
};

}  // namespace tq::test
