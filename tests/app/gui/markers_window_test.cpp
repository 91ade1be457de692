/*
 * Checks two marker actions of the main window, using a note whose text links reference 12 and
 * that reference itself. F8 removes the shown reference after a confirmation. The popup's lock
 * item toggles a lock marker in the shown note's text. ReferenceListed scans the result list, so
 * it only sees what the last listing put there.
 */
#include <QAction>
#include <QLabel>
#include <string>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

class MarkersWindowTest : public test::FensterFixture {
  protected:
    TFenster& StartWithItems() {
        TFenster& f = StartEmpty();
        AddNote(1, "Lektüre", "siehe ref://12_Rawls", "202401010101");
        AddReference(12, "Rawls", "1971", "A Theory of Justice", "Gerechtigkeit", "202403010101");
        // Authors and full citation are filled as well, so the F8 test's check of every column has
        // them to clear too.
        state_.ReferenceTable.Cell(12, kRefAuthors) = "Rawls, John";
        state_.ReferenceTable.Cell(12, kRefFullCitation) = "Rawls, John: A Theory of Justice";
        return f;
    }

    bool ReferenceListed() const {
        for (int row = 0; row < kResultListRows; ++row) {
            if (state_.ResultList.Cell(row, kListKind) == "L" &&
                state_.ResultList.Cell(row, kListKey) == "12") {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MarkersWindowTest, F8DeletesTheShownReferenceWholeAfterJa) {
    TFenster& f = StartWithItems();
    f.SearchPart()->AlleAnzeigenClick();
    ASSERT_TRUE(ReferenceListed());
    state_.CurrentReferenceId = "12";
    f.EditorPart()->ShowReference("ref://12_Rawls");
    ASSERT_EQ(state_.CurrentReferenceRow, 12);

    // The queued true answers the one confirmation F8 asks, and that question must default to no.
    seams_.answers.push_back(true);
    f.FormKeyDown(Qt::Key_F8, Qt::NoModifier);

    ASSERT_EQ(seams_.questions.size(), 1u);
    EXPECT_FALSE(seams_.questions[0].defaultYes);
    for (int column = 1; column <= kReferenceColumns; ++column) {
        EXPECT_EQ(state_.ReferenceTable.Cell(12, column), "") << column;
    }
    EXPECT_TRUE(state_.ReferencesModified);
    EXPECT_FALSE(ReferenceListed());
    // What the refresh then shows, and its commit, leave the free row alone.
    f.TimerTimer();
    f.EditorPart()->CommitEditorText();
    // Row 12 stays free after the refresh and the commit, and the note that linked it keeps its
    // title.
    EXPECT_FALSE(state_.ReferenceTable.IsUsed(12));
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteTitle), "Lektüre");
}

TEST_F(MarkersWindowTest, ThePopupsLockItemSwitchesTheShownNote) {
    TFenster& f = StartWithItems();
    ShowListed(f, "Lektüre");
    QAction* lock = test::FindNamed<QAction>(f, "MenueLock");
    auto* icon = test::FindNamed<QLabel>(*f.EditorPart(), "IconLock");

    lock->trigger();
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "siehe ref://12_Rawls #lock#");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(state_.ReferencesModified);
    f.TimerTimer();
    EXPECT_FALSE(icon->isHidden());

    lock->trigger();
    f.TimerTimer();
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "siehe ref://12_Rawls ");
    EXPECT_TRUE(icon->isHidden());
}

}  // namespace
}  // namespace tq
