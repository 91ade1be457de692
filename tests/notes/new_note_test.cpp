/*
 * Tests CreateNote, which takes the first free row, gives it the number after MaxNoteNumber,
 * stores the trimmed title with one stamp for created and changed, and builds its search text. It
 * also tests FinishNewNote, which sorts the notes and returns the row where the new note ends up.
 * An empty title creates nothing, and so does a title already taken apart from case; a taken title
 * also sends a message through the seams. When a link is asked for and a still-valid item is
 * shown, the new note's text starts with a link to that item, and the reverse link is handed back
 * to the caller.
 */
#include "notes/new_note.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <string>

#include "notes/list_records.h"
#include "notes/search_text.h"
#include "support/fake_seams.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 42));
// kNow written as year, month, day, hour and minute, as the stamp columns hold it.
constexpr const char* kNowStamp = "202612141042";

class NewNoteTest : public testing::Test {
  protected:
    NewNoteTest() {
        state_.AllocateTables(5);
        // The next note must therefore get number 13.
        state_.MaxNoteNumber = 12;
        state_.NoteCount = 2;
        state_.LowestChangedNoteRow = state_.TableCapacity;
        // Row 2 is free; the notes are in stamp order, as the start-up leaves them.
        PutNote(state_, 1, {"3", "Erste Idee", "202401010000", "Text eins"});
        PutNote(state_, 3, {"12", "Äpfel und Birnen", "202402020000", "Text drei"});
        PutReference(state_, 1, {"7", "1999", "202403030000", "Anmerkung", "Weber", "Wirtschaft"});
    }

    // Sets up the view as if the note in row were on screen; a CurrentItemKey that differs from
    // the row's number makes the shown note count as gone, as the last situation below relies on.
    void ShowNote(int row) {
        state_.ViewMode = ViewKind::kNote;
        state_.CurrentNoteRow = row;
        state_.CurrentNoteNumber = state_.NoteTable.Cell(row, kNoteNumber);
        state_.CurrentItemKey = state_.CurrentNoteNumber;
    }

    // Every creation uses kNow, so both stamps equal kNowStamp.
    NewNote Create(const std::string& title, bool withLink) {
        return CreateNote(state_, seams_, title, withLink, kNow);
    }

    ProgramState state_;
    test::FakeSeams seams_;
};

TEST_F(NewNoteTest, MakesTheNextNumberInTheFirstFreeRowWithOneStamp) {
    // The trailing space checks that the title is trimmed.
    const NewNote note = Create("Neue Idee ", false);

    ASSERT_EQ(note.outcome, NewNote::Outcome::kCreated);
    EXPECT_EQ(note.number, "13");
    // Rows 1 and 3 are taken, so row 2 is the first free one.
    EXPECT_EQ(note.row, 2);
    const RecordRow& row = state_.NoteTable.Row(2);
    EXPECT_EQ(row[kNoteNumber], "13");
    EXPECT_EQ(row[kNoteTitle], "Neue Idee");  // trimmed, as the notes file keeps it
    EXPECT_EQ(row[kNoteText], "");
    EXPECT_EQ(row[kNoteCreated], kNowStamp);
    EXPECT_EQ(row[kNoteChanged], kNowStamp);
    EXPECT_EQ(state_.MaxNoteNumber, 13);
    EXPECT_EQ(state_.NoteCount, 3);
    // A refused creation leaves this counter at 0, as the next test checks.
    EXPECT_EQ(state_.ChangeCounter, 100);
    EXPECT_TRUE(note.linkForShownItem.empty());
    // The search finds the new note at once.
    EXPECT_NE(SearchTextOf(state_, false, 2).find("neue idee"), std::string::npos);
    EXPECT_TRUE(seams_.messages.empty());

    // Sorted by stamp, the newest note comes last; the shown note is not moved off its guard.
    ShowNote(3);
    // After sorting by stamp, the rows hold notes 3, 12 and 13. The new note ends in row 3, and
    // the shown note 12 moves to row 2, where CurrentNoteRow follows it.
    EXPECT_EQ(FinishNewNote(state_, note), 3);
    EXPECT_EQ(state_.NoteTable.Cell(3, kNoteNumber), "13");
    EXPECT_EQ(state_.CurrentNoteRow, 2);
    EXPECT_TRUE(state_.NotesModified);
}

TEST_F(NewNoteTest, EmptyOrTakenTitlesMakeNothing) {
    struct Case {
        std::string title;
        NewNote::Outcome outcome;
        size_t messages;
    };
    // An empty title is refused without a message; a title matching an existing one apart from
    // case is refused with one.
    const Case cases[] = {
        {"", NewNote::Outcome::kNoTitle, 0},
        {"erste IDEE", NewNote::Outcome::kDuplicateTitle, 1},
        // Umlauts are lower-cased as well.
        {"äPFEL UND BIRNEN", NewNote::Outcome::kDuplicateTitle, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        seams_.messages.clear();
        const NewNote note = Create(c.title, true);
        EXPECT_EQ(note.outcome, c.outcome);
        EXPECT_EQ(seams_.messages.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(seams_.messages[0], "Eine Notiz mit diesem Titel gibt es schon");
        }
        // Row 2 stays free, and neither the note number nor the change counter advances.
        EXPECT_TRUE(state_.NoteTable.Row(2)[kNoteNumber].empty());
        EXPECT_EQ(state_.MaxNoteNumber, 12);
        EXPECT_EQ(state_.ChangeCounter, 0);
    }
}

TEST_F(NewNoteTest, LinksTheShownItemBothWays) {
    ShowNote(1);
    NewNote note = Create("Neue Idee", true);
    // The new note starts with a link to the shown note 3, and the reverse link comes back with a
    // space on both sides for the editor to insert.
    EXPECT_EQ(state_.NoteTable.Cell(note.row, kNoteText), "note://3_Erste_Idee ");
    EXPECT_EQ(note.linkForShownItem, " note://13_Neue_Idee ");
    // The shown item gets its link through the editor, not here.
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Text eins");

    state_.ViewMode = ViewKind::kReference;
    state_.CurrentReferenceRow = 1;
    state_.CurrentReferenceId = "7";
    state_.CurrentItemKey = "7";
    // With a reference shown, the next note, 14, links to reference 7 instead.
    note = Create("Zweite Idee", true);
    EXPECT_EQ(state_.NoteTable.Cell(note.row, kNoteText), "ref://7_Weber_(1999)_Wirtschaft ");
    EXPECT_EQ(note.linkForShownItem, " note://14_Zweite_Idee ");
}

TEST_F(NewNoteTest, NoLinkFromNothingShownOrAFreeRow) {
    const auto nothingShown = [this] { state_.ViewMode = ViewKind::kNone; };
    const auto freeRowShown = [this] {
        ShowNote(1);
        state_.CurrentNoteRow = 2;  // freed since it was shown
    };
    const auto otherRecordInRow = [this] {
        ShowNote(1);
        state_.CurrentItemKey = "99";  // the row holds another note by now
    };
    // std::function lets the three lambdas, each of its own type, share one array.
    const std::function<void()> situations[] = {nothingShown, freeRowShown, otherRecordInRow};
    int titles = 0;
    for (const std::function<void()>& show : situations) {
        show();
        // Each pass uses a new title so the earlier notes never make it a duplicate.
        const NewNote note = Create("Ohne Verweis " + std::to_string(++titles), true);
        ASSERT_EQ(note.outcome, NewNote::Outcome::kCreated);
        EXPECT_EQ(state_.NoteTable.Cell(note.row, kNoteText), "");
        EXPECT_TRUE(note.linkForShownItem.empty());
    }
}

TEST_F(NewNoteTest, AFullTableGrowsInsteadOfOverwritingANote) {
    // Fills every row up to the capacity, so no free row is left.
    for (int row = 1; row <= state_.TableCapacity; ++row) {
        PutNote(state_, row, {std::to_string(row), "Notiz " + std::to_string(row), "2024", "x"});
    }
    const int capacity = state_.TableCapacity;

    const NewNote note = Create("Noch eine", false);

    ASSERT_EQ(note.outcome, NewNote::Outcome::kCreated);
    // The table grows and the note goes into the first row past the old capacity, leaving every
    // earlier note in place.
    EXPECT_EQ(note.row, capacity + 1);
    EXPECT_GT(state_.TableCapacity, capacity);
    for (int row = 1; row <= capacity; ++row) {
        EXPECT_EQ(state_.NoteTable.Cell(row, kNoteTitle), "Notiz " + std::to_string(row));
    }
    EXPECT_EQ(state_.NoteTable.Cell(note.row, kNoteTitle), "Noch eine");
}

}  // namespace
}  // namespace tq
