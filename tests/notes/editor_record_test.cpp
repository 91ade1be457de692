/*
 * Tests the functions that carry editor content into the shown record, all gated by
 * CurrentEditorRecord, which accepts only the row that the view, current row and CurrentItemKey
 * point to. Key presses set EditorTextChanged and the shown table's modified flag. A commit whose
 * text differs from the stored one stamps the record, counts an edit session, rewrites its search
 * text, lowers LowestChanged…Row and marks the table for sorting. An insertion stores text without
 * a stamp, and the next commit into the same record then stamps it once. Every commit into the
 * record stores the caret, and RenameCurrentNote also commits the text.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <string>
#include <vector>

#include "notes/editor_record.h"
#include "notes/list_records.h"
#include "notes/note_view.h"
#include "notes/search_text.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

// kNow is written into the change cells as the twelve-digit stamp yyyyMMddHHmm, ending in 1042.
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 42));

// Three notes and two references; note 7 in row 2 is shown.
class EditorRecordTest : public testing::Test {
  protected:
    // Five rows are allocated; rows 4 and 5 stay free and row 0 holds no note, which the guard
    // cases rely on.
    EditorRecordTest() {
        state_.AllocateTables(5);
        PutNote(state_, 1, {"3", "Erste", "202401010000", "alt eins"});
        PutNote(state_, 2, {"7", "Zweite", "202401010000", "alt zwei"});
        PutNote(state_, 3, {"9", "Dritte", "202401010000", "alt drei"});
        PutReference(state_, 1, {"12", "1999", "202401010000", "Anmerkung"});
        ShowNoteRow(2, "7");
    }

    // Sets the three values the guard checks: the view, the row and the key expected in that row.
    void ShowNoteRow(int row, const std::string& key) {
        state_.ViewMode = ViewKind::kNote;
        state_.CurrentNoteRow = row;
        state_.CurrentItemKey = key;
    }

    ProgramState state_;
};

// The row must be in use and hold the key in CurrentItemKey: row 3 holds note 9, so key "7" is
// refused there, and row 6 lies past the five allocated rows.
TEST_F(EditorRecordTest, TheGuardAcceptsOnlyTheShownRecordInUse) {
    struct Case {
        const char* what;
        std::string viewMode;
        int row;
        std::string key;
        bool writable;
    };
    const Case cases[] = {
        {"the shown note", "N", 2, "7", true},
        {"row 0 of an unknown title", "N", 0, "", false},
        {"a free row", "N", 4, "", false},
        {"a row beyond the capacity", "N", 6, "", false},
        {"a row that now holds another note", "N", 3, "7", false},
        {"the shown reference", "L", 1, "12", true},
        {"no item shown yet", "", 2, "7", false},
    };
    for (const Case& c : cases) {
        state_.ViewMode = ViewKindOfLetter(c.viewMode);
        state_.CurrentNoteRow = c.row;
        state_.CurrentReferenceRow = c.row;
        state_.CurrentItemKey = c.key;
        EditorRecord record;
        EXPECT_EQ(CurrentEditorRecord(state_, record), c.writable) << c.what;
    }
}

// The text is stored verbatim with its CR LF, and its row becomes the lowest changed row.
TEST_F(EditorRecordTest, CommitStoresTextStampCaretAndSearchText) {
    state_.EditorTextChanged = true;
    ASSERT_TRUE(CommitRecordText(state_, "Neu\r\nZeile", 5, kNow));
    const RecordTable& notes = state_.NoteTable;
    EXPECT_EQ(notes.Cell(2, kNoteText), "Neu\r\nZeile");
    EXPECT_EQ(notes.Cell(2, kNoteChanged), "202612141042");
    EXPECT_EQ(notes.Cell(2, kNoteCaret), "5");
    // The lower-case half of the search text shows the line feed turned into a blank while the
    // carriage return stays.
    EXPECT_EQ(SearchTextOf(state_, false, 2), "Zweite Neu\r\nZeile  zweite neu\r zeile ");
    EXPECT_EQ(state_.LowestChangedNoteRow, 2);
    EXPECT_TRUE(state_.NotesNeedSort);
    EXPECT_FALSE(state_.EditorTextChanged);
    // The commit leaves the save flag to the key and the callers.
    EXPECT_FALSE(state_.NotesModified);
    // A higher row does not raise the lowest changed row.
    ShowNoteRow(3, "9");
    // The commit into row 3 succeeds but leaves LowestChangedNoteRow at 2, so the lowest changed
    // row is kept as a minimum.
    ASSERT_TRUE(CommitRecordText(state_, "x", 0, kNow));
    EXPECT_EQ(state_.LowestChangedNoteRow, 2);
}

// In the reference view the commit goes to the annotation column and sets the reference flags; the
// note in row 1 keeps its text.
TEST_F(EditorRecordTest, CommitOfAReferenceWritesTheAnnotation) {
    state_.ViewMode = ViewKind::kReference;
    state_.CurrentReferenceRow = 1;
    state_.CurrentItemKey = "12";
    ASSERT_TRUE(CommitRecordText(state_, "Neue Anmerkung", 3, kNow));
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefAnnotation), "Neue Anmerkung");
    EXPECT_EQ(state_.LowestChangedReferenceRow, 1);
    EXPECT_TRUE(state_.ReferencesNeedSort);
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "alt eins");
}

TEST_F(EditorRecordTest, NothingIsStoredForAnEmptyTextOrWithoutARecord) {
    state_.EditorTextChanged = true;
    // An empty text stores nothing and leaves EditorTextChanged set, so the change is still
    // pending.
    EXPECT_FALSE(CommitRecordText(state_, "", 0, kNow));
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "alt zwei");
    EXPECT_TRUE(state_.EditorTextChanged);

    // An unknown title showed row 0: typing must not land there or anywhere else.
    ShowNoteRow(0, "");
    // With row 0 and an empty key the guard refuses, so each writing function returns false.
    EXPECT_FALSE(CommitRecordText(state_, "getippt", 0, kNow));
    EXPECT_FALSE(StoreInsertedText(state_, "eingefügt"));
    EXPECT_FALSE(StoreCaretPosition(state_, 4));
    EXPECT_FALSE(TouchCurrentRecord(state_, kNow));
    // Rows 0 to 5 cover every allocated row and row 0, so no text or caret may have landed
    // anywhere.
    for (int row = 0; row <= 5; ++row) {
        EXPECT_NE(state_.NoteTable.Cell(row, kNoteText), "getippt") << row;
        EXPECT_NE(state_.NoteTable.Cell(row, kNoteText), "eingefügt") << row;
        EXPECT_TRUE(state_.NoteTable.Cell(row, kNoteCaret).empty()) << row;
    }
    EXPECT_FALSE(state_.NotesModified);
}

// The insertion marks the notes for saving but neither stamps the record nor asks for sorting.
TEST_F(EditorRecordTest, AnInsertionIsStoredAndMarkedForSavingWithoutStamp) {
    ASSERT_TRUE(StoreInsertedText(state_, "alt zwei **fett**"));
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "alt zwei **fett**");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteChanged), "202401010000");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_FALSE(state_.NotesNeedSort);
}

// What happens to the shown note, in order.
struct EditStep {
    // kKey counts an editor key, kCommit commits text at the time in at, kInsert stores inserted
    // text and kShow makes the note with that title current.
    enum Kind { kKey, kCommit, kInsert, kShow } kind;
    std::string text;  // committed or inserted text, or the title shown
    QTime at = {};     // the time of a commit on the day of kNow
};

// A commit of unchanged text stamps nothing; an earlier insertion makes the next commit stamp even
// though the text equals the cell, but only once and only if the same note stayed shown. Changes
// within one hour count one session, and changes in two hours count two. NotesModified comes only
// from keys and insertions, never from the commit itself.
TEST_F(EditorRecordTest, OnlyACommitThatChangesTheTextStampsAndCountsASession) {
    using S = EditStep;
    struct Case {
        const char* what;
        std::vector<EditStep> steps;
        std::string text;
        std::string stamp;
        std::string sessions;
        bool modified;
    };
    const Case cases[] = {
        {"the shown text committed",
         {{S::kCommit, "alt zwei", QTime(10, 42)}},
         "alt zwei",
         "202401010000",
         "3",
         false},
        {"Ctrl, End and arrows, then the commit",
         {{S::kKey, ""}, {S::kKey, ""}, {S::kKey, ""}, {S::kCommit, "alt zwei", QTime(10, 42)}},
         "alt zwei",
         "202401010000",
         "3",
         true},
        {"a changed text",
         {{S::kCommit, "alt zwei!", QTime(10, 42)}},
         "alt zwei!",
         "202612141042",
         "4",
         false},
        {"two changes within one hour",
         {{S::kCommit, "alt zwei!", QTime(10, 42)}, {S::kCommit, "alt zwei!!", QTime(10, 59)}},
         "alt zwei!!",
         "202612141059",
         "4",
         false},
        {"changes in two hours",
         {{S::kCommit, "alt zwei!", QTime(10, 42)}, {S::kCommit, "alt zwei!!", QTime(11, 5)}},
         "alt zwei!!",
         "202612141105",
         "5",
         false},
        {"a change, then the same text again",
         {{S::kCommit, "alt zwei!", QTime(10, 42)}, {S::kCommit, "alt zwei!", QTime(11, 5)}},
         "alt zwei!",
         "202612141042",
         "4",
         false},
        {"an insertion stamped by the next commit",
         {{S::kInsert, "alt zwei **fett**"}, {S::kCommit, "alt zwei **fett**", QTime(10, 42)}},
         "alt zwei **fett**",
         "202612141042",
         "4",
         true},
        {"an insertion stamped once",
         {{S::kInsert, "alt zwei **fett**"},
          {S::kCommit, "alt zwei **fett**", QTime(10, 42)},
          {S::kCommit, "alt zwei **fett**", QTime(11, 5)}},
         "alt zwei **fett**",
         "202612141042",
         "4",
         true},
        {"an insertion left for another note",
         {{S::kInsert, "alt zwei **fett**"},
          {S::kShow, "Dritte"},
          {S::kShow, "Zweite"},
          {S::kCommit, "alt zwei **fett**", QTime(10, 42)}},
         "alt zwei **fett**",
         "202401010000",
         "3",
         true},
    };
    for (const Case& c : cases) {
        // Each case starts from a copy of the fixture state, so the steps of one case do not leak
        // into the next.
        ProgramState state = state_;
        state.NoteTable.Cell(2, kNoteEditSessions) = "3";
        // Row 5 lies above row 2, so a stamped commit visibly lowers the lowest changed row to 2.
        state.LowestChangedNoteRow = 5;
        // A marker search text: a stamped commit rewrites it, an unstamped one leaves it as set
        // here.
        const std::string searchText = "zweite alt zwei";
        state.NoteTable.Cell(2, kNoteSearchText) = searchText;
        for (const EditStep& step : c.steps) {
            switch (step.kind) {
                case EditStep::kKey:
                    CountEditorKey(state);
                    break;
                case EditStep::kCommit:
                    // Caret 1 is passed on every commit, and the check at the end expects it in
                    // the record whether or not the commit stamped.
                    CommitRecordText(state, step.text, 1, QDateTime(kNow.date(), step.at));
                    break;
                case EditStep::kInsert:
                    StoreInsertedText(state, step.text);
                    break;
                case EditStep::kShow:
                    MakeNoteCurrent(state, step.text);
                    break;
            }
        }
        const RecordTable& notes = state.NoteTable;
        // Whether the case expects a stamp follows from its expected stamp differing from the
        // fixture's.
        const bool stamped = c.stamp != "202401010000";
        EXPECT_EQ(notes.Cell(2, kNoteText), c.text) << c.what;
        EXPECT_EQ(notes.Cell(2, kNoteChanged), c.stamp) << c.what;
        EXPECT_EQ(notes.Cell(2, kNoteEditSessions), c.sessions) << c.what;
        EXPECT_EQ(notes.Cell(2, kNoteSearchText) != searchText, stamped) << c.what;
        EXPECT_EQ(state.NotesNeedSort, stamped) << c.what;
        EXPECT_EQ(state.LowestChangedNoteRow, stamped ? 2 : 5) << c.what;
        EXPECT_EQ(state.NotesModified, c.modified) << c.what;
        EXPECT_FALSE(state.EditorTextChanged) << c.what;
        // The caret is noted by every commit into the record.
        EXPECT_EQ(notes.Cell(2, kNoteCaret), "1") << c.what;
    }
}

// RefreshCurrentRecord stamps and marks the notes for saving and sorting only when the given text
// differs from the stored one.
TEST_F(EditorRecordTest, TheRefreshTouchesOnlyAChangedRecord) {
    const struct {
        const char* text;
        bool touched;
    } cases[] = {{"alt zwei", false}, {"alt zwei!", true}};
    for (const auto& c : cases) {
        ProgramState state = state_;
        EXPECT_EQ(RefreshCurrentRecord(state, c.text, 0, kNow), c.touched) << c.text;
        EXPECT_EQ(state.NoteTable.Cell(2, kNoteChanged),
                  c.touched ? "202612141042" : "202401010000")
            << c.text;
        EXPECT_EQ(state.NotesModified, c.touched) << c.text;
        EXPECT_EQ(state.NotesNeedSort, c.touched) << c.text;
    }
}

// The reference had no session count, so the first changed commit sets it to "1".
TEST_F(EditorRecordTest, AnUnchangedReferenceKeepsItsStamp) {
    state_.ViewMode = ViewKind::kReference;
    state_.CurrentReferenceRow = 1;
    state_.CurrentItemKey = "12";
    EXPECT_FALSE(CommitRecordText(state_, "Anmerkung", 0, kNow));
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefChanged), "202401010000");
    EXPECT_FALSE(state_.ReferencesNeedSort);
    EXPECT_TRUE(CommitRecordText(state_, "Anmerkung neu", 0, kNow));
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefChanged), "202612141042");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefEditSessions), "1");
}

// Each key raises ChangeCounter and marks the table of the shown view as modified; the text itself
// is not touched.
TEST_F(EditorRecordTest, KeysCountChangesAndMarkTheShownTable) {
    CountEditorKey(state_);
    CountEditorKey(state_);
    EXPECT_EQ(state_.ChangeCounter, 2);
    EXPECT_TRUE(state_.EditorTextChanged);
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_FALSE(state_.ReferencesModified);
    state_.ViewMode = ViewKind::kReference;
    CountEditorKey(state_);
    EXPECT_TRUE(state_.ReferencesModified);
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "alt zwei");
}

// TouchCurrentRecord stamps and marks for saving without changing the text.
TEST_F(EditorRecordTest, TouchStampsAndMarksWithoutCommit) {
    ASSERT_TRUE(TouchCurrentRecord(state_, kNow));
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteChanged), "202612141042");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "alt zwei");
    EXPECT_TRUE(state_.NotesModified);
}

// Renaming stores the title, commits the text with a stamp, puts the lower-cased title into the
// search text and updates CurrentItemTitle.
TEST_F(EditorRecordTest, RenameStoresTitleAndCommitsTheText) {
    ASSERT_TRUE(RenameCurrentNote(state_, "Neuer Titel", "Text jetzt", 2, kNow));
    const RecordTable& notes = state_.NoteTable;
    EXPECT_EQ(notes.Cell(2, kNoteTitle), "Neuer Titel");
    EXPECT_EQ(notes.Cell(2, kNoteText), "Text jetzt");
    EXPECT_EQ(notes.Cell(2, kNoteChanged), "202612141042");
    EXPECT_NE(SearchTextOf(state_, false, 2).find("neuer titel"), std::string::npos);
    EXPECT_EQ(state_.CurrentItemTitle, "Neuer Titel");
    EXPECT_TRUE(state_.NotesModified);
}

// With an empty editor the old text stays, yet the search text is rebuilt with the new title.
TEST_F(EditorRecordTest, RenameWithAnEmptyEditorStillFindsTheNewTitle) {
    ASSERT_TRUE(RenameCurrentNote(state_, "Neuer Titel", "", 0, kNow));
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "alt zwei");
    EXPECT_NE(SearchTextOf(state_, false, 2).find("neuer titel"), std::string::npos);
}

// An empty title is refused, and in the reference view the rename is refused too; the shown note
// keeps its title and nothing is marked for saving.
TEST_F(EditorRecordTest, RenameNeedsANoteAndATitle) {
    EXPECT_FALSE(RenameCurrentNote(state_, "", "Text", 0, kNow));
    state_.ViewMode = ViewKind::kReference;
    state_.CurrentReferenceRow = 1;
    state_.CurrentItemKey = "12";
    EXPECT_FALSE(RenameCurrentNote(state_, "Titel", "Text", 0, kNow));
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefTitle), "Titel");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteTitle), "Zweite");
    EXPECT_FALSE(state_.NotesModified);
}

}  // namespace
}  // namespace tq
