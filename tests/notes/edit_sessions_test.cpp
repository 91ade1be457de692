/*
 * Tests CountEditSession, which raises the edit-session count of the record shown in the current
 * view by one when the given time falls in another clock hour than the record's change stamp. The
 * first test runs each case in the note view and in the reference view and checks that the other
 * table's count is not touched. The second test checks that nothing changes when the view's
 * current row is 0, unused, past the capacity or negative, or when no known view is set. Each case
 * builds a fresh state with StateWithRecords, so the cases share nothing.
 */
#include "notes/edit_sessions.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <string>

namespace tq {
namespace {

// Row kCapacity + 1 lies past the allocated rows, and the second test writes a count there to
// check that such a row is left alone.
constexpr int kCapacity = 4;

// Parses a twelve-digit stamp of the form yyyyMMddHHmm, the same form as the change-stamp cells,
// so a case's "now" reads like the stamp it is compared with.
QDateTime At(const char* stamp) {
    return QDateTime::fromString(QString::fromLatin1(stamp), QStringLiteral("yyyyMMddHHmm"));
}

// One record in row 2 of each table, changed at 15 March 2024, 10:30, with three sessions.
ProgramState StateWithRecords() {
    ProgramState state;
    state.AllocateTables(kCapacity);
    for (RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
        table->Cell(2, kNoteNumber) = '7';
        table->Cell(2, kNoteChanged) = "202403151030";
        table->Cell(2, kNoteEditSessions) = '3';
    }
    return state;
}

// One case: the time of counting, the change stamp and session count before the call, and the
// count expected after it.
struct SessionCase {
    const char* what;
    const char* now;
    std::string changed;
    std::string sessions;
    std::string expected;
};

TEST(EditSession, CountsOncePerClockHourOfTheLastChange) {
    // The cases expect the year to play no part: a stamp that differs only in the year counts as
    // the same hour. An empty count becomes 1, an empty stamp always counts, and "x2y" is read as
    // 2 and becomes 3.
    const SessionCase cases[] = {
        {"same hour", "202403151059", "202403151030", "3", "3"},
        {"a year later, same hour", "202503151005", "202403151030", "3", "3"},
        {"the next hour", "202403151100", "202403151030", "3", "4"},
        {"the hour before", "202403150959", "202403151030", "3", "4"},
        {"another day", "202403161030", "202403151030", "3", "4"},
        {"another month", "202404151030", "202403151030", "3", "4"},
        {"no session yet", "202403151100", "202403151030", "", "1"},
        {"no change stamp", "202403151030", "", "9", "10"},
        {"a count with stray characters", "202403151100", "202403151030", "x2y", "3"},
    };
    // Each case runs once with notes shown and once with references shown.
    for (const char* mode : {"N", "L"}) {
        for (const SessionCase& c : cases) {
            ProgramState state = StateWithRecords();
            state.ViewMode = ViewKindOfLetter(mode);
            state.CurrentNoteRow = 2;
            state.CurrentReferenceRow = 2;
            // The shown view picks the table whose count must change; the other table keeps the
            // "3" that StateWithRecords put in it.
            RecordTable& counted = *mode == 'N' ? state.NoteTable : state.ReferenceTable;
            const RecordTable& other = *mode == 'N' ? state.ReferenceTable : state.NoteTable;
            counted.Cell(2, kNoteChanged) = c.changed;
            counted.Cell(2, kNoteEditSessions) = c.sessions;

            CountEditSession(state, At(c.now));

            EXPECT_EQ(counted.Cell(2, kNoteEditSessions), c.expected) << mode << ": " << c.what;
            EXPECT_EQ(other.Cell(2, kNoteEditSessions), "3") << mode << ": " << c.what;
        }
    }
}

TEST(EditSession, LeavesRowsNotInUseAndOtherViewsAlone) {
    const struct {
        const char* what;
        const char* mode;
        int row;
    } cases[] = {
        {"row 0", "N", 0},
        {"unused row", "N", 3},
        {"past the capacity", "N", kCapacity + 1},
        {"far past the table", "N", 1000},
        {"negative row", "L", -1},
        {"unused reference row", "L", 3},
        {"no view", "", 2},
        {"unknown view", "X", 2},
    };
    for (const auto& c : cases) {
        ProgramState state = StateWithRecords();
        // Rows 0, 3 and kCapacity + 1 get a stamp and a count, so the test would notice if they
        // were counted.
        for (RecordTable* table : {&state.NoteTable, &state.ReferenceTable}) {
            // Rows that hold a count but no number, as a cleared row may.
            for (const int row : {0, 3, kCapacity + 1}) {
                table->Cell(row, kNoteChanged) = "202401010000";
                table->Cell(row, kNoteEditSessions) = '5';
            }
        }
        // The copy is taken before the view and current rows are set, so only the table rows are
        // compared afterwards.
        const ProgramState before = state;
        state.ViewMode = ViewKindOfLetter(c.mode);
        state.CurrentNoteRow = c.row;
        state.CurrentReferenceRow = c.row;

        // Noon lies in another hour than row 2's 10:30 stamp, so row 2 would be counted if it were
        // picked; in the "no view" and "unknown view" cases it must stay unchanged.
        CountEditSession(state, At("202403151200"));

        for (const int row : {0, 2, 3, kCapacity + 1}) {
            EXPECT_EQ(state.NoteTable.Row(row), before.NoteTable.Row(row)) << c.what;
            EXPECT_EQ(state.ReferenceTable.Row(row), before.ReferenceTable.Row(row)) << c.what;
        }
    }
}

}  // namespace
}  // namespace tq
