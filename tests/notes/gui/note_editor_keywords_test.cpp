/*
 * Tests InsertKeywordAtCaret. A keyword goes in at the caret with a blank after it, is copied to
 * the clipboard, and stamps and commits the shown note. A keyword the text already holds, compared
 * without case, only raises a message. Nothing happens when the editor's row no longer holds the
 * record it showed.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <string>

#include "notes/gui/note_editor_fixture.h"

namespace tq {
namespace {

class NoteEditorKeywordTest : public test::NoteEditorFixture {
  protected:
    void ShowKant() {
        AddNote(1, "Kant", "Vernunft Pflicht", "202401010101");
        AddNote(2, "Hegel", "Geist", "202401010101");
        ShowPanel();
        panel_.ShowNote("Kant");
        // The clock is set after the note is shown, so only the insert can produce the 11:30
        // stamp.
        seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(11, 30));
    }
};

TEST_F(NoteEditorKeywordTest, InsertsTheKeywordWithABlankAtTheCaretAndStampsTheNote) {
    ShowKant();
    // A selection shrinks to its start; the selected text stays.
    Editor()->Select(9, 7);
    // Select(9, 7) covers "Pflicht", and the insert goes in at 9. The caret ends at 9 plus the six
    // characters of "Ethik ", which is 15.
    panel_.InsertKeywordAtCaret("Ethik");
    EXPECT_EQ(Editor()->Text(), "Vernunft Ethik Pflicht");
    EXPECT_EQ(Editor()->CaretPosition(), 15);
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft Ethik Pflicht");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202612141130");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(state_.NotesNeedSort);
    EXPECT_TRUE(state_.EditorTextChanged);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ethik ");
    // The other note is untouched, and no message is shown.
    EXPECT_EQ(NoteCell(2, kNoteText), "Geist");
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(NoteEditorKeywordTest, AKeywordTheTextHoldsIsOnlyReported) {
    ShowKant();
    Editor()->SetCaretPosition(0);
    // "PFLICHT" matches "Pflicht" regardless of case, so nothing is inserted and the stamp stays.
    panel_.InsertKeywordAtCaret("PFLICHT");
    EXPECT_EQ(Editor()->Text(), "Vernunft Pflicht");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202401010101");
    EXPECT_EQ(seams_.messages,
              (std::vector<std::string>{
                  "Das Schlagwort \"PFLICHT\" befindet sich schon im Anmerkungstext"}));
}

TEST_F(NoteEditorKeywordTest, NothingIsInsertedWhileTheEditorHoldsNoRecord) {
    ShowKant();
    // The shown note's row now belongs to another record.
    state_.NoteTable.Cell(1, kNoteNumber) = "9";
    // With the row's number changed, the insert changes neither the editor nor the row.
    panel_.InsertKeywordAtCaret("Ethik");
    EXPECT_EQ(Editor()->Text(), "Vernunft Pflicht");
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft Pflicht");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202401010101");
}

}  // namespace
}  // namespace tq
