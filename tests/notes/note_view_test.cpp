/*
 * Tests the note view. MakeNoteCurrent and MakeNoteCurrentByNumber show a note found by title or
 * by number, fill its backlinks and reset its edit-session count. An unknown title or number shows
 * nothing, and an empty one is refused. ChangedDateLabel and CreatedDateLabel turn stamps into
 * German date labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "notes/list_records.h"
#include "notes/note_view.h"

namespace tq {
namespace {

using test::PutNote;

TEST(MakeNoteCurrent, ShowsTheNoteWithItsBacklinksAndSessions) {
    ProgramState state;
    state.AllocateTables(4);
    // Note 1 links to note 12 and note 12 links to note 1, so only note 12 is a backlink of note
    // 1; it is listed with a space in place of the underscore.
    PutNote(state, 1, {"1", "Eins", "", "Kein Verweis auf note://12_Zwölf"});
    PutNote(state, 2, {"12", "Zwölf", "", "Siehe note://1_Eins"});
    state.NoteTable.Cell(1, kNoteEditSessions) = "12345";
    ASSERT_TRUE(MakeNoteCurrent(state, "Eins"));
    EXPECT_EQ(state.ViewMode, ViewKind::kNote);
    EXPECT_EQ(state.CurrentNoteRow, 1);
    EXPECT_EQ(state.CurrentItemKey, "1");
    EXPECT_EQ(state.CurrentItemTitle, "Eins");
    EXPECT_EQ(state.BacklinkTable[1].link, "note://12 Zwölf");
    EXPECT_TRUE(state.BacklinkTable[2].link.empty());
    // Showing the note sets its stored session count to 1 without marking the notes as modified.
    EXPECT_EQ(state.NoteTable.Cell(1, kNoteEditSessions), "1");
    EXPECT_FALSE(state.NotesModified);
}

TEST(MakeNoteCurrent, AnUnknownTitleShowsNothingAndKeepsRowZeroEmpty) {
    ProgramState state;
    state.AllocateTables(2);
    // Note 1 links to itself, so the first call fills a backlink that the failed lookup must clear
    // again.
    PutNote(state, 1, {"1", "Eins", "", "note://1_Eins"});
    ASSERT_TRUE(MakeNoteCurrent(state, "Eins"));
    // An unknown title still returns true but resets the view, and the lookup must leave row 0
    // blank.
    ASSERT_TRUE(MakeNoteCurrent(state, "Gibt es nicht"));
    EXPECT_EQ(state.CurrentNoteRow, 0);
    EXPECT_TRUE(state.CurrentItemKey.empty());
    EXPECT_TRUE(state.CurrentItemTitle.empty());
    EXPECT_TRUE(state.BacklinkTable[1].link.empty());
    for (int column = 1; column <= kNoteColumns; ++column) {
        EXPECT_TRUE(state.NoteTable.Cell(0, column).empty()) << column;
    }
}

TEST(MakeNoteCurrent, ByNumberTheNoteIsFoundWhereTwoShareATitle) {
    ProgramState state;
    state.AllocateTables(3);
    PutNote(state, 1, {"4", "Doppelt", "", "erste"});
    PutNote(state, 2, {"9", "Doppelt", "", "zweite"});
    // Two notes are titled Doppelt; the number picks the second one, in row 2.
    ASSERT_TRUE(MakeNoteCurrentByNumber(state, "9"));
    EXPECT_EQ(state.ViewMode, ViewKind::kNote);
    EXPECT_EQ(state.CurrentNoteRow, 2);
    EXPECT_EQ(state.CurrentItemKey, "9");
    // A number no note has shows nothing; an empty one changes nothing.
    ASSERT_TRUE(MakeNoteCurrentByNumber(state, "5"));
    EXPECT_EQ(state.CurrentNoteRow, 0);
    EXPECT_TRUE(state.CurrentItemKey.empty());
    state.CurrentNoteRow = 1;
    // An empty number returns false and keeps the current row.
    EXPECT_FALSE(MakeNoteCurrentByNumber(state, ""));
    EXPECT_EQ(state.CurrentNoteRow, 1);
}

TEST(MakeNoteCurrent, AnEmptyTitleChangesNothing) {
    ProgramState state;
    state.AllocateTables(2);
    state.ViewMode = ViewKind::kReference;
    EXPECT_FALSE(MakeNoteCurrent(state, ""));
    EXPECT_EQ(state.ViewMode, ViewKind::kReference);
}

TEST(DateLabels, ChangedWithRelativeTimeAndCreatedWithSessions) {
    const QDateTime now(QDate(2026, 12, 14), QTime(10, 0));
    // Three days lie between 11.12. 09:30 and 14.12. 10:00; an empty stamp gets a fixed fallback
    // label.
    EXPECT_EQ(ChangedDateLabel("202612110930", now), "11.12.2026 (vor drei Tagen)");
    EXPECT_EQ(ChangedDateLabel("", now), "..2010 (vor mehr als 10 Jahren)");
    struct Case {
        std::string created;
        std::string sessions;
        bool wide;
        std::string label;
    };
    // The session count comes before the date only when the label is wide and the count is above
    // 1; a count of 1, an empty count or 123456 yields the bare date. A created value that already
    // holds text, or only a month and year, still yields its date part.
    const Case cases[] = {
        {"202001020304", "1", true, "02.01.2020"},
        {"202001020304", "3", true, "3 Bearbeitungen seit 02.01.2020"},
        {"202001020304", "3", false, "02.01.2020"},
        {"202001020304", "", true, "02.01.2020"},
        {"202001020304", "123456", true, "02.01.2020"},
        {"vor/am 05.06.2011", "2", true, "2 Bearbeitungen seit 05.06.2011"},
        // A missing or partial date: no stray dots, and no "seit" without a date.
        {"", "1", true, ""},
        {"-", "4", true, "4 Bearbeitungen"},
        {"", "4", false, ""},
        {"03.2015", "2", true, "2 Bearbeitungen seit 2015"},
    };
    for (const Case& c : cases) {
        // Streams the session count so a failing case can be told apart.
        EXPECT_EQ(CreatedDateLabel(c.created, c.sessions, c.wide), c.label) << c.sessions;
    }
}

}  // namespace
}  // namespace tq
