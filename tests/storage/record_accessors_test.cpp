/*
 * Tests the accessors over the record tables of ProgramState: allocation and growth, free and last
 * used rows, counting, next ids for notes and references, lookups by number, title and id, and the
 * modified flags. SortTableByStamp, which orders the used rows by their change stamp, and
 * ChangeStamp are tested as well. The fixture allocates a capacity of 10, which gives rows 0 to
 * 11, and its helpers fill key, title and stamp cells; the tests show that a row counts as used by
 * its key alone. SortTableByStamp is checked on chosen tables, on a large one and, on random
 * tables, against a stable sort done here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "storage/change_stamp.h"
#include "storage/record_accessors.h"
#include "storage/stamp_sort.h"

namespace tq {
namespace {

class RecordAccessorsTest : public ::testing::Test {
  protected:
    // Capacity 10: rows 1 to 10 hold records, row 0 and the spare row 11 do not.
    void SetUp() override { state.AllocateTables(10); }

    void AddNote(int row, const std::string& number, const std::string& title,
                 const std::string& stamp = "202601011200") {
        state.NoteTable.Cell(row, kNoteNumber) = number;
        state.NoteTable.Cell(row, kNoteTitle) = title;
        state.NoteTable.Cell(row, kNoteChanged) = stamp;
    }
    // The stamp defaults to empty, unlike notes, so reference rows sort first unless given one.
    void AddReference(int row, const std::string& id, const std::string& stamp = "") {
        state.ReferenceTable.Cell(row, kRefId) = id;
        state.ReferenceTable.Cell(row, kRefChanged) = stamp;
    }

    ProgramState state;
};

TEST_F(RecordAccessorsTest, AllocationGivesCapacityPlusTwoRowsAndAnEmptyImportTable) {
    // Capacity plus two: row 0, rows 1 to 10 and the spare row 11 give 12.
    EXPECT_EQ(state.NoteTable.RowCount(), 12);
    EXPECT_EQ(state.NoteTable.ColumnCount(), 9);
    EXPECT_EQ(state.ReferenceTable.RowCount(), 12);
    EXPECT_EQ(state.ReferenceTable.ColumnCount(), 27);
    EXPECT_EQ(state.ImportTable.RowCount(), 1);
    EXPECT_EQ(state.ImportTable.ColumnCount(), 1);
    // Both lowest changed rows start at the capacity, 10.
    EXPECT_EQ(state.LowestChangedNoteRow, 10);
    EXPECT_EQ(state.LowestChangedReferenceRow, 10);
}

TEST_F(RecordAccessorsTest, FirstFreeRowSkipsUsedRowsAndIgnoresOtherColumns) {
    AddNote(1, "1", "Eins");
    // Row 2 holds only a title, with no number, so it still counts as free.
    state.NoteTable.Cell(2, kNoteTitle) = "Rest eines gelöschten Eintrags";
    EXPECT_EQ(FirstFreeRow(state, RecordKind::kNote), 2);
    EXPECT_EQ(FirstFreeRow(state, RecordKind::kReference), 1);
}

TEST_F(RecordAccessorsTest, FirstFreeRowOnlyReturnsTheLastRowWhileItIsFree) {
    for (int row = 1; row <= 9; ++row) {
        AddReference(row, std::to_string(row));
    }
    // Rows 1 to 9 used: row 10 is free and given out without growing the tables.
    EXPECT_EQ(FirstFreeRow(state, RecordKind::kReference), 10);
    EXPECT_EQ(state.TableCapacity, 10);
}

TEST_F(RecordAccessorsTest, FirstFreeRowOnAFullTableGrowsBothTablesKeepingEveryRecord) {
    for (int row = 1; row <= 10; ++row) {
        AddReference(row, std::to_string(row));
    }
    AddNote(5, "5", "Fünf");

    // All 10 rows are used, so both tables grow by kTableGrowth and the first new row, 11, is
    // returned.
    const int row = FirstFreeRow(state, RecordKind::kReference);

    EXPECT_EQ(row, 11);
    EXPECT_EQ(state.TableCapacity, 10 + kTableGrowth);
    EXPECT_EQ(state.ReferenceTable.RowCount(), state.TableCapacity + 2);
    EXPECT_EQ(state.NoteTable.RowCount(), state.TableCapacity + 2);
    EXPECT_FALSE(state.ReferenceTable.IsUsed(row));
    EXPECT_EQ(state.ReferenceTable.Cell(10, kRefId), "10");
    EXPECT_EQ(state.NoteTable.Cell(5, kNoteTitle), "Fünf");
}

TEST_F(RecordAccessorsTest, LastUsedRowIgnoresRowsWithoutAKeyAndRowsBeyondTheCapacity) {
    // An empty table gives 0; row 9 has no key and row 11 lies past the capacity, so 7 is the
    // last.
    EXPECT_EQ(LastUsedRow(state, state.ReferenceTable), 0);
    AddReference(3, "3");
    AddReference(7, "7");
    state.ReferenceTable.Cell(9, kRefTitle) = "Rest eines gelöschten Eintrags";
    state.ReferenceTable.Cell(11, kRefId) = "11";  // the spare row after the capacity
    EXPECT_EQ(LastUsedRow(state, state.ReferenceTable), 7);
    AddNote(10, "10", "Zehn");
    // Row 10 equals the capacity and still counts.
    EXPECT_EQ(LastUsedRow(state, state.NoteTable), 10);
}

TEST_F(RecordAccessorsTest, ImportTableTakesTheReferenceLayoutWhenRowsAreAskedFor) {
    // Asking for a row reshapes the 1-by-1 import table to the reference layout, 12 rows by 27
    // columns.
    EXPECT_EQ(FirstFreeImportRow(state), 1);
    EXPECT_EQ(state.ImportTable.RowCount(), 12);
    EXPECT_EQ(state.ImportTable.ColumnCount(), 27);
    // Setting the id makes row 1 used, so the next free import row is 2.
    state.ImportTable.Cell(1, kRefId) = '1';
    EXPECT_EQ(FirstFreeImportRow(state), 2);
}

TEST_F(RecordAccessorsTest, CountUsedRowsStoresTheCount) {
    AddNote(3, "3", "Drei");
    AddNote(7, "7", "Sieben");
    AddReference(2, "2");
    EXPECT_EQ(CountUsedRows(state, RecordKind::kNote), 2);
    EXPECT_EQ(state.NoteCount, 2);
    EXPECT_EQ(CountUsedRows(state, RecordKind::kReference), 1);
    EXPECT_EQ(state.ReferenceCount, 1);
}

// Both tables are counted in one pass whose parts may hold rows of both: every used row counts
// once, for its own table, whatever its place.
TEST_F(RecordAccessorsTest, CountUsedRecordsCountsBothTablesAndKeepsBothCounts) {
    // Counted on the empty fixture before the tables are reallocated.
    EXPECT_EQ(CountUsedRecords(state), 0);
    constexpr int kCapacity = 30000;
    state.AllocateTables(kCapacity);
    int notes = 0;
    int references = 0;
    // Notes fall on the 10000 multiples of 3 plus row 1, since row 30000 is itself a multiple:
    // 10001. References fall on 4285 multiples of 7 plus rows 1, 2, 29999 and 30000: 4289.
    for (int row = 1; row <= kCapacity; ++row) {
        if (row % 3 == 0 || row == 1 || row == kCapacity) {
            AddNote(row, std::to_string(row), "Notiz");
            ++notes;
        }
        if (row % 7 == 0 || row <= 2 || row >= kCapacity - 1) {
            AddReference(row, std::to_string(row));
            ++references;
        }
    }
    // Past the capacity: no record.
    AddNote(kCapacity + 1, "x", "Jenseits");
    AddReference(kCapacity + 1, "x");

    EXPECT_EQ(CountUsedRecords(state), notes + references);
    EXPECT_EQ(state.NoteCount, notes);
    EXPECT_EQ(state.ReferenceCount, references);
    EXPECT_EQ(CountUsedRows(state, RecordKind::kNote), notes);
    EXPECT_EQ(CountUsedRows(state, RecordKind::kReference), references);
}

TEST_F(RecordAccessorsTest, ReferenceIdsAreRecomputedOnlyWhileUnknown) {
    // An empty reference table gives 0.
    EXPECT_EQ(GetMaxId(state, RecordKind::kReference), 0);
    AddReference(4, "17");
    AddReference(6, "9");
    EXPECT_EQ(GetMaxId(state, RecordKind::kReference), 17)
        << "below 1 means recompute on every call";
    AllocateNextId(state, RecordKind::kReference);
    EXPECT_EQ(GetMaxId(state, RecordKind::kReference), 18);
    // Clearing the id of 17 does not lower the count: once known, the maximum is kept and the next
    // id is 19.
    state.ReferenceTable.Cell(4, kRefId).clear();
    AllocateNextId(state, RecordKind::kReference);
    EXPECT_EQ(GetMaxId(state, RecordKind::kReference), 19)
        << "ids of deleted records are not given again";
}

TEST_F(RecordAccessorsTest, AllocateNextIdOnAnEmptyReferenceTableStartsAtOne) {
    AllocateNextId(state, RecordKind::kReference);
    // With no references the first id given is 1.
    EXPECT_EQ(GetMaxId(state, RecordKind::kReference), 1);
}

TEST_F(RecordAccessorsTest, NoteNumbersAreCountedWithoutScanning) {
    AddNote(9, "40", "Notiz");
    // The number 40 in row 9 is not found, since note numbers are not scanned; only SetMaxId sets
    // them.
    EXPECT_EQ(GetMaxId(state, RecordKind::kNote), 0);
    SetMaxId(state, RecordKind::kNote, 40);
    AllocateNextId(state, RecordKind::kNote);
    EXPECT_EQ(GetMaxId(state, RecordKind::kNote), 41);
    SetMaxId(state, RecordKind::kReference, 7);
    // A reference maximum set by hand is returned as is, even with no reference in the table.
    EXPECT_EQ(GetMaxId(state, RecordKind::kReference), 7);
}

TEST_F(RecordAccessorsTest, LookupsReturnTheFirstExactMatch) {
    AddNote(2, "12", "Titel");
    AddNote(5, "13", "Titel");
    AddNote(6, "14", "  Andere ");
    AddReference(3, "8");

    EXPECT_EQ(NoteTitleByNumber(state, 12), "Titel");
    // A missing number gives the fixed text "<gelöscht ...>" instead of an empty title.
    EXPECT_EQ(NoteTitleByNumber(state, 99), "<gelöscht ...>");
    EXPECT_EQ(FindNoteRowByTitle(state, "Titel"), 2);
    // Titles match case-sensitively; a miss gives row 0.
    EXPECT_EQ(FindNoteRowByTitle(state, "titel"), 0);
    EXPECT_EQ(FindNoteRowByNumber(state, "13"), 5);
    // Numbers are compared whole, so "130" does not match "13".
    EXPECT_EQ(FindNoteRowByNumber(state, "130"), 0);
    EXPECT_EQ(FindReferenceRowById(state, "8"), 3);
    EXPECT_EQ(FindReferenceRowById(state, "9"), 0);
    // The stored title "  Andere " is found by "Andere", so this lookup ignores the surrounding
    // spaces; a miss gives the string "-1".
    EXPECT_EQ(NoteNumberByTitle(state, "Andere"), "14");
    EXPECT_EQ(NoteNumberByTitle(state, "Fehlt"), "-1");
}

TEST_F(RecordAccessorsTest, MarkModifiedMarksOnlyItsKind) {
    // Each kind has its own flag, so marking references leaves notes unmarked.
    MarkModified(state, RecordKind::kReference);
    EXPECT_TRUE(state.ReferencesModified);
    EXPECT_FALSE(state.NotesModified);
    MarkModified(state, RecordKind::kNote);
    EXPECT_TRUE(state.NotesModified);
}

std::vector<std::string> NumbersInRows(const RecordTable& table, int first, int last) {
    std::vector<std::string> numbers;
    for (int row = first; row <= last; ++row) {
        // Column 1 of each row, holding the key in the tables used below.
        numbers.push_back(table.Cell(row, 1));
    }
    return numbers;
}

TEST(SortTableByStamp, SortsUsedRowsOldestFirstAndLeavesFreeRowsInPlace) {
    ProgramState state;
    state.AllocateTables(70);
    const auto note = [&](int row, const std::string& number, const std::string& stamp) {
        state.NoteTable.Cell(row, kNoteNumber) = number;
        state.NoteTable.Cell(row, kNoteText) = "Text " + number;
        state.NoteTable.Cell(row, kNoteChanged) = stamp;
    };
    // Used rows 51, 52 and 60; the sort keeps these positions and puts into them the rows of rows
    // 60, 52 and 51, oldest stamp first.
    note(51, "1", "202603011200");
    note(52, "2", "202601011200");
    note(60, "3", "190001010101");
    // A free row with a leftover title must neither move nor be overwritten.
    state.NoteTable.Cell(55, kNoteTitle) = "Rest in einer freien Zeile";

    SortTableByStamp(state, RecordKind::kNote, 1);

    EXPECT_EQ(NumbersInRows(state.NoteTable, 51, 52), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(state.NoteTable.Cell(60, kNoteNumber), "1");
    EXPECT_EQ(state.NoteTable.Cell(60, kNoteText), "Text 1") << "whole rows move";
    for (int row : {1, 50, 53, 55, 59}) {
        EXPECT_FALSE(state.NoteTable.IsUsed(row)) << row;
    }
    EXPECT_EQ(state.NoteTable.Cell(55, kNoteTitle), "Rest in einer freien Zeile");
    EXPECT_FALSE(state.NotesModified);
}

TEST(SortTableByStamp, OnlySortedReferencesAreMarkedForSaving) {
    ProgramState state;
    state.AllocateTables(5);
    // Raw columns 1 and 6: row 1 gets the larger stamp "2", row 2 the smaller "1", so the sort
    // swaps them.
    state.NoteTable.Cell(1, 1) = '1';
    state.NoteTable.Cell(1, 6) = '2';
    state.NoteTable.Cell(2, 1) = '2';
    state.NoteTable.Cell(2, 6) = '1';

    SortTableByStamp(state, RecordKind::kNote, 1);
    EXPECT_EQ(state.NoteTable.Cell(1, 1), "2");
    // Sorting notes marks no references, and the test before shows it marks no notes either.
    EXPECT_FALSE(state.ReferencesModified);

    SortTableByStamp(state, RecordKind::kReference, 1);
    // Only sorting references sets its modified flag.
    EXPECT_TRUE(state.ReferencesModified);
}

TEST(SortTableByStamp, EmptyStampsComeFirstEqualStampsKeepTheirOrderEarlierRowsStay) {
    ProgramState state;
    state.AllocateTables(8);
    const char* stamps[] = {"202601010000", "",  "202512010000", "190001010101",
                            "202512010000", "ä", "202512010000", "Z"};
    for (int row = 1; row <= 8; ++row) {
        state.ReferenceTable.Cell(row, kRefId) = std::to_string(row);
        state.ReferenceTable.Cell(row, kRefChanged) = stamps[row - 1];
    }

    // From row 2 on: the empty stamp first, then the oldest, then rows 3, 5 and 7, whose equal
    // stamps keep that order, then "Z" of row 8 and last "ä" of row 6.
    SortTableByStamp(state, RecordKind::kReference, 2);

    // Row 1 lies before the first row and stays; bytes compare unsigned, so "ä" sorts last.
    EXPECT_EQ(NumbersInRows(state.ReferenceTable, 1, 8),
              (std::vector<std::string>{"1", "2", "4", "3", "5", "7", "8", "6"}));
}

TEST(SortTableByStamp, HundredThousandRowsEndInOrder) {
    ProgramState state;
    state.AllocateTables(100000);
    for (int row = 1; row <= 100000; ++row) {
        state.NoteTable.Cell(row, kNoteNumber) = std::to_string(row);
        // 7919 and 100000 share no factor, so each row gets a different suffix from 0 to 99999, in
        // scrambled order.
        state.NoteTable.Cell(row, kNoteChanged) =
            std::to_string(202600000000LL + (row * 7919) % 100000);
    }
    SortTableByStamp(state, RecordKind::kNote, 1);
    for (int row = 2; row <= 100000; ++row) {
        // All stamps have the same length, so string order is numeric order.
        ASSERT_LE(state.NoteTable.Cell(row - 1, kNoteChanged),
                  state.NoteTable.Cell(row, kNoteChanged));
    }
}

// The sort as it was first written, kept as the oracle: every used row from `firstRow` on, by
// its stamp copied out, with std::stable_sort, all rows moved back into the used positions.
void SortByStampAsBefore(RecordTable& table, int firstRow, int lastRow) {
    struct Entry {
        std::string stamp;
        int row;
    };
    std::vector<Entry> entries;
    // Rows before firstRow, and row 0, are never touched.
    for (int row = std::max(firstRow, 1); row <= lastRow; ++row) {
        if (table.IsUsed(row)) {
            entries.push_back({table.Cell(row, kNoteChanged), row});
        }
    }
    std::vector<int> usedRows;
    for (const Entry& entry : entries) {
        usedRows.push_back(entry.row);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.stamp < b.stamp; });
    // All rows are moved out before any is written back, so no row is overwritten before it has
    // been read.
    std::vector<RecordRow> rows;
    for (const Entry& entry : entries) {
        rows.push_back(std::move(table.Row(entry.row)));
    }
    for (size_t i = 0; i < usedRows.size(); ++i) {
        table.Row(usedRows[i]) = std::move(rows[i]);
    }
}

TEST(SortTableByStamp, GivesTheTableTheOldSortGaveOnRandomTables) {
    // Few distinct stamps, so that equal ones abound; prefixes of each other, empty ones and
    // bytes above 127 as well.
    const std::string stamps[] = {
        "",  "1900", "190001010101", "202601011200", "202601011200", "2026",
        "ä", "Z",    "202512312359", "20260101120"};
    struct Case {
        const char* name;
        int rows;
        int firstRow;
        // 0: random stamps; otherwise sorted stamps with this many rows given random ones.
        int changedRows;
    };
    const Case cases[] = {
        {"random stamps", 300, 1, 0},
        {"random stamps from a later row on", 300, 120, 0},
        {"already in order", 300, 1, -1},
        {"in order but one row", 300, 1, 1},
        {"in order but a few rows", 2000, 40, 5},
        {"a single row", 1, 1, 0},
        {"no used row", 0, 1, 0},
    };
    // A fixed seed, so a failing round repeats the same tables.
    std::mt19937 random(1903);
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::string(c.name) + ", round " + std::to_string(round));
            ProgramState state;
            // Five rows more than filled, so free rows at the end must stay where they are.
            state.AllocateTables(c.rows + 5);
            std::vector<std::string> chosen;
            for (int row = 1; row <= c.rows; ++row) {
                chosen.push_back(stamps[random() % std::size(stamps)]);
            }
            if (c.changedRows != 0) {
                std::sort(chosen.begin(), chosen.end());
                // Sorted stamps with a few changed at random; for -1 the loop does not run and the
                // stamps stay sorted.
                for (int i = 0; i < c.changedRows && !chosen.empty(); ++i) {
                    chosen[random() % chosen.size()] = stamps[random() % std::size(stamps)];
                }
            }
            for (int row = 1; row <= c.rows; ++row) {
                // Every seventh row is free, and stays where it is.
                if (random() % 7 != 0) {
                    state.NoteTable.Cell(row, kNoteNumber) = std::to_string(row);
                }
                state.NoteTable.Cell(row, kNoteChanged) = chosen[static_cast<size_t>(row - 1)];
                state.NoteTable.Cell(row, kNoteText) = "Text " + std::to_string(row);
            }
            RecordTable expected = state.NoteTable;
            SortByStampAsBefore(expected, c.firstRow, state.TableCapacity);

            SortTableByStamp(state, RecordKind::kNote, c.firstRow);

            // Every row is compared, from row 0 to the spare rows, not only the sorted range.
            for (int row = 0; row < expected.RowCount(); ++row) {
                ASSERT_EQ(state.NoteTable.Row(row), expected.Row(row)) << "row " << row;
            }
        }
    }
}

TEST(ChangeStamp, IsTheLocalTimeToTheMinuteWithLeadingZeros) {
    // Seconds are cut, not rounded: 5:06:59 gives the minute 0506.
    EXPECT_EQ(ChangeStamp(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 59))), "202603040506");
    EXPECT_EQ(ChangeStamp(QDateTime(QDate(2026, 12, 14), QTime(23, 59))), "202612142359");
    // Fixed width with leading zeros, so string order follows time order.
    EXPECT_LT(ChangeStamp(QDateTime(QDate(2026, 12, 14), QTime(9, 0))),
              ChangeStamp(QDateTime(QDate(2026, 12, 14), QTime(10, 0))));
}

}  // namespace
}  // namespace tq
