/*
 * Tests switching markers in record text: ToggleMarker on a plain string,
 * ToggleCurrentRecordMarker and the creation-date pair on the record the state shows, and the star
 * and pin cells of a result list row. The record functions act only when ViewMode, the current row
 * and CurrentItemKey agree on one record. They then stamp the change as asked and set that kind's
 * modified flag, and the toggle also renews the record's search text.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <string>

#include "notes/list_records.h"
#include "notes/marker_toggles.h"
#include "notes/markers.h"
#include "notes/search_text.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

// A marker missing from the text is appended after one blank, even when the text already ends in a
// blank. A marker that is present is cut at its first occurrence, keeping the blank before it and
// everything after it.
TEST(ToggleMarkerTest, SwitchesOnAtTheEndAndOffWhereItStands) {
    struct Case {
        const char* text;
        std::string_view marker;
        const char* switched;
    };
    const Case cases[] = {
        {"abc", PinMarker, "abc #pin#"},
        {"abc #pin#", PinMarker, "abc "},
        {"abc ", PinMarker, "abc  #pin#"},
        {"", StarMarker, " #tag#"},
        // Only the marker itself is cut; a longer word that begins like it stays whole.
        {"#pinnwand x #pin#", PinMarker, "#pinnwand x "},
        {"#pinnwand", PinMarker, "#pinnwand #pin#"},
        // The first occurrence only, with all of the text after it.
        {"a #lock# b #lock# c", LockMarker, "a  b #lock# c"},
        {"\xc3\xa4 #tag#\r\nweiter", StarMarker, "\xc3\xa4 \r\nweiter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToggleMarker(c.text, c.marker), c.switched) << c.text;
    }
}

// Note row 3 and reference row 4 carry an old stamp, and the note also has a creation text and an
// edit count of 7. Their search texts are built so that a toggle's renewal can be checked.
class RecordMarkerTest : public testing::Test {
  protected:
    RecordMarkerTest() {
        state_.AllocateTables(10);
        PutNote(state_, 3, {"3", "Notiz", "202001011200", "abc"});
        PutReference(state_, 4, {"4", "1999", "202001011200", "Anmerkung"});
        state_.NoteTable.Cell(3, kNoteCreated) = "01.01.2020";
        state_.NoteTable.Cell(3, kNoteEditSessions) = "7";
        BuildNoteSearchText(state_, 3);
        BuildReferenceSearchText(state_, 4);
    }

    // Setting view, row and key together is what makes the record count as shown; tests then spoil
    // one of them to check refusal.
    void ShowNote() {
        state_.ViewMode = ViewKind::kNote;
        state_.CurrentNoteRow = 3;
        state_.CurrentItemKey = std::string("3");
    }
    void ShowReference() {
        state_.ViewMode = ViewKind::kReference;
        state_.CurrentReferenceRow = 4;
        state_.CurrentItemKey = std::string("4");
    }

    ProgramState state_;
    const QDateTime now_{QDate(2026, 12, 14), QTime(10, 30)};
};

// ToggleCurrentRecordMarker returns true when it switched the marker on and false when it switched
// it off. kAlways stamps both switches, the second with the time one hour on; kWhenSwitchedOn
// stamps only the switch on; kNever keeps the old stamp.
TEST_F(RecordMarkerTest, StampsAsEachMarkerAsks) {
    struct Case {
        MarkerStamp stamp;
        const char* afterOn;
        const char* afterOff;
    };
    const Case cases[] = {
        {MarkerStamp::kAlways, "202612141030", "202612141130"},
        {MarkerStamp::kWhenSwitchedOn, "202612141030", "202612141030"},
        {MarkerStamp::kNever, "202001011200", "202001011200"},
    };
    for (const Case& c : cases) {
        // Resetting the note in each case makes every case start from unmarked text and the old
        // stamp.
        PutNote(state_, 3, {"3", "Notiz", "202001011200", "abc"});
        ShowNote();
        EXPECT_EQ(ToggleCurrentRecordMarker(state_, PinMarker, c.stamp, now_), true);
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteText), "abc #pin#");
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteChanged), c.afterOn);
        EXPECT_EQ(ToggleCurrentRecordMarker(state_, PinMarker, c.stamp, now_.addSecs(3600)), false);
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteText), "abc ");
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteChanged), c.afterOff);
    }
}

// Only the shown reference changes, and its search text must hold the new marker. The note in row
// 3 and the note flag stay untouched.
TEST_F(RecordMarkerTest, MarksOnlyTheShownKindAndRenewsItsSearchText) {
    ShowReference();
    EXPECT_EQ(ToggleCurrentRecordMarker(state_, StarMarker, MarkerStamp::kWhenSwitchedOn, now_),
              true);
    EXPECT_EQ(state_.ReferenceTable.Cell(4, kRefAnnotation), "Anmerkung #tag#");
    EXPECT_TRUE(state_.ReferencesModified);
    EXPECT_FALSE(state_.NotesModified);
    EXPECT_NE(SearchTextOf(state_, true, 4).find("#tag#"), std::string::npos);
    EXPECT_EQ(state_.NoteTable.Cell(3, kNoteText), "abc");
}

// All three record calls refuse in each of three states: no record shown, a key that no longer
// matches the row, and a free row.
TEST_F(RecordMarkerTest, WritesNothingWithoutAShownRecord) {
    const auto unchanged = [this] {
        EXPECT_FALSE(ToggleCurrentRecordMarker(state_, LockMarker, MarkerStamp::kAlways, now_));
        EXPECT_FALSE(SetCurrentCreationText(state_, "heute", now_));
        EXPECT_FALSE(CurrentCreationDateQuestion(state_));
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteText), "abc");
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteCreated), "01.01.2020");
        EXPECT_FALSE(state_.NotesModified);
    };
    unchanged();
    // The key no longer matches the row: another record moved in.
    ShowNote();
    state_.CurrentItemKey = std::string("9");
    unchanged();
    // A free row.
    ShowNote();
    state_.CurrentNoteRow = 5;
    state_.CurrentItemKey.clear();
    unchanged();
}

// The question takes its caption from the edit count and offers the stored creation text. Any
// answer, a date or not, is stored as typed and stamps the change.
TEST_F(RecordMarkerTest, CreationDateIsAskedWithTheEditCountAndTakenAsTyped) {
    ShowNote();
    const auto question = CurrentCreationDateQuestion(state_);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->caption, "7 Bearbeitungen");
    EXPECT_EQ(question->prompt, "erstellt am:");
    EXPECT_EQ(question->created, "01.01.2020");
    // A cancelled box gives back the old text: the date stays, the record still counts as changed.
    for (const char* created : {"01.01.2020", "irgendwann"}) {
        state_.NotesModified = false;
        EXPECT_TRUE(SetCurrentCreationText(state_, created, now_));
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteCreated), created);
        EXPECT_EQ(state_.NoteTable.Cell(3, kNoteChanged), "202612141030");
        EXPECT_TRUE(state_.NotesModified);
    }
    EXPECT_FALSE(state_.ReferencesModified);
}

// The star cell flips between "*" and empty. Pinning puts "999" in the sort key and unpinning puts
// "000", whatever was there before.
TEST(ResultListMarkerTest, StarAndPinCellsSwitchBack) {
    ProgramState state;
    test::PutListRow(state, 2, {"N", "3", "Notiz", "202001011200", ""});
    ToggleListStar(state, 2);
    EXPECT_EQ(state.ResultList.Cell(2, kListStar), "*");
    ToggleListStar(state, 2);
    EXPECT_EQ(state.ResultList.Cell(2, kListStar), "");
    ToggleListPin(state, 2);
    EXPECT_EQ(state.ResultList.Cell(2, kListSortKey), "999");
    // Unpinned, it sorts last until the list is filled anew.
    ToggleListPin(state, 2);
    EXPECT_EQ(state.ResultList.Cell(2, kListSortKey), "000");
    // No row selected: nothing to change.
    ToggleListStar(state, -1);
    ToggleListPin(state, kResultListRows);
}

}  // namespace
}  // namespace tq
