/*
 * Gives row-level access to the note and reference tables: finding rows by a column's value,
 * finding or making free rows, counting used rows and keeping the largest ids. Every scan stops at
 * LastScannedRow, so rows beyond TableCapacity are never looked at, and row 0 is skipped, so 0 can
 * mean "no row". Counts and ids found here are also written back into RecordState (NoteCount,
 * ReferenceCount, MaxReferenceId) for later calls. A MaxReferenceId below 1 counts as unknown and
 * is found again by scanning the reference table the next time it is asked for.
 */
#include "storage/record_accessors.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "base/program_error.h"
#include "storage/file_chunks.h"
#include "storage/pascal_strings.h"
#include "storage/row_ranges.h"
#include "storage/safe_str_to_int.h"

namespace tq {

namespace {

// The last row a scan may look at: the capacity, or less while a table is smaller than that.
int LastScannedRow(const RecordState& state, const RecordTable& table) {
    // For an empty table RowCount() - 1 is -1, so scans that start at row 1 do nothing.
    return std::min(state.TableCapacity, table.RowCount() - 1);
}

// Compares whole cells exactly, with no trimming, and returns the first row in ascending order
// that matches, or 0.
int FindRow(const RecordState& state, const RecordTable& table, int column,
            std::string_view value) {
    const int last = LastScannedRow(state, table);
    for (int row = 1; row <= last; ++row) {
        if (table.Cell(row, column) == value) {
            return row;
        }
    }
    return 0;
}

// Skips free rows, so an Id left in a free row does not count.
int LargestReferenceId(const RecordState& state) {
    int largest = 0;
    const int last = LastScannedRow(state, state.ReferenceTable);
    for (int row = 1; row <= last; ++row) {
        if (!state.ReferenceTable.IsUsed(row)) {
            continue;
        }
        try {
            largest = std::max(largest, SafeStrToInt(state.ReferenceTable.Cell(row, kRefId)));
        } catch (const ConversionError&) {
            // An Id beyond 32 bits cannot collide with one handed out here.
        }
    }
    return largest;
}

// Values below 1 mean the largest id is not known, for example after SetMaxId stored 0; a table
// with no numeric Ids gives 0 again, so the scan repeats on the next call.
void RecomputeMaxReferenceIdIfUnknown(RecordState& state) {
    if (state.MaxReferenceId < 1) {
        state.MaxReferenceId = LargestReferenceId(state);
    }
}

// The first row whose column 1 is empty, enlarging the tables when every row is used.
int FirstFreeRowOf(RecordState& state, const RecordTable& table) {
    // The scan changes nothing, so a free row within the capacity is reused before the tables
    // grow.
    if (const int row = FirstUnusedRow(state, table); row != 0) {
        return row;
    }
    // Taken before enlarging: with capacity 1000 and rows 1..1000 used, the tables grow by
    // kTableGrowth and row 1001 is returned.
    const int firstNewRow = state.TableCapacity + 1;
    state.EnlargeTables(kTableGrowth);
    return firstNewRow;
}

// Both ends are inclusive.
int UsedRowsIn(const RecordTable& table, RowRange rows) {
    int used = 0;
    for (int row = rows.first; row <= rows.last; ++row) {
        used += table.IsUsed(row) ? 1 : 0;
    }
    return used;
}

}  // namespace

RecordTable& TableOf(RecordState& state, RecordKind kind) {
    return kind == RecordKind::kReference ? state.ReferenceTable : state.NoteTable;
}

int FirstUnusedRow(const RecordState& state, const RecordTable& table) {
    const int last = LastScannedRow(state, table);
    for (int row = 1; row <= last; ++row) {
        if (!table.IsUsed(row)) {
            return row;
        }
    }
    return 0;
}

int FirstFreeRow(RecordState& state, RecordKind kind) {
    return FirstFreeRowOf(state, TableOf(state, kind));
}

int FirstFreeImportRow(RecordState& state) {
    state.EnsureImportTableSized();
    return FirstFreeRowOf(state, state.ImportTable);
}

void GrowTablesToHold(RecordState& state, int row) {
    if (row > state.TableCapacity) {
        const int missing = row - state.TableCapacity;
        // Rounds the shortfall up to whole steps: capacity 1000 and row 3500 give missing 2500,
        // (2500 + 999) / 1000 * 1000 = 3000 new rows; row 1001 gives 1000.
        state.EnlargeTables((missing + kTableGrowth - 1) / kTableGrowth * kTableGrowth);
    }
}

int LastUsedRow(const RecordState& state, const RecordTable& table) {
    int row = LastScannedRow(state, table);
    // Walks down from the last scanned row; on an empty table it starts at -1, which max turns
    // into 0.
    while (row >= 1 && !table.IsUsed(row)) {
        --row;
    }
    return std::max(row, 0);
}

int CountUsedRows(RecordState& state, RecordKind kind) {
    const RecordTable& table = TableOf(state, kind);
    // Each row's cells lie elsewhere in memory, and a large table took milliseconds to count on
    // one core; the start-up alone counts both tables four times.
    constexpr int kFewestRowsPerThread = 8000;
    // Each part of rows 1..last is counted on its own thread and the partial counts are summed.
    const std::vector<int> counts = ProcessChunks<int>(
        SplitRowsAmongCores({1, LastScannedRow(state, table)}, kFewestRowsPerThread),
        [&table](RowRange part) { return UsedRowsIn(table, part); });
    const int count = std::accumulate(counts.begin(), counts.end(), 0);
    (kind == RecordKind::kReference ? state.ReferenceCount : state.NoteCount) = count;
    return count;
}

TwoTableRows NoteAndReferenceRows(const RecordState& state) {
    return {LastScannedRow(state, state.NoteTable), LastScannedRow(state, state.ReferenceTable)};
}

// Both tables are split as one range of note rows followed by reference rows, so one thread's part
// may cover the end of one table and the start of the other; InFirst and InSecond give the part's
// rows in each.
UsedRecords CountUsedRowsOfBothTables(const RecordState& state) {
    const RecordTable& notes = state.NoteTable;
    const RecordTable& references = state.ReferenceTable;
    const TwoTableRows rows = NoteAndReferenceRows(state);
    constexpr int kFewestRowsPerThread = 8000;
    const std::vector<UsedRecords> counts = ProcessChunks<UsedRecords>(
        SplitRowsAmongCores(rows.Whole(), kFewestRowsPerThread),
        [&notes, &references, rows](RowRange part) {
            return UsedRecords{UsedRowsIn(notes, rows.InFirst(part)),
                               UsedRowsIn(references, rows.InSecond(part))};
        });
    UsedRecords used;
    for (const UsedRecords& part : counts) {
        used.notes += part.notes;
        used.references += part.references;
    }
    return used;
}

int CountUsedRecords(RecordState& state) {
    const UsedRecords used = CountUsedRowsOfBothTables(state);
    state.NoteCount = used.notes;
    state.ReferenceCount = used.references;
    return used.Sum();
}

// The reference id may be rescanned from the table; the note number is returned as stored.
int GetMaxId(RecordState& state, RecordKind kind) {
    if (kind == RecordKind::kReference) {
        RecomputeMaxReferenceIdIfUnknown(state);
        return state.MaxReferenceId;
    }
    return state.MaxNoteNumber;
}

// Always succeeds.
bool SetMaxId(RecordState& state, RecordKind kind, int n) {
    (kind == RecordKind::kReference ? state.MaxReferenceId : state.MaxNoteNumber) = n;
    return true;
}

bool AllocateNextId(RecordState& state, RecordKind kind) {
    if (kind == RecordKind::kReference) {
        // Recomputing first makes the new id follow the table's largest: unknown (0) with Ids up
        // to 57 in use gives 58, not 1.
        RecomputeMaxReferenceIdIfUnknown(state);
        ++state.MaxReferenceId;
    } else {
        ++state.MaxNoteNumber;
    }
    return true;
}

std::string NoteTitleByNumber(const RecordState& state, int number) {
    const int row = FindRow(state, state.NoteTable, kNoteNumber, std::to_string(number));
    // A number with no note gives a fixed placeholder text instead of an empty title.
    return row == 0 ? "<gelöscht ...>" : state.NoteTable.Cell(row, kNoteTitle);
}

int FindNoteRowByTitle(const RecordState& state, std::string_view title) {
    return FindRow(state, state.NoteTable, kNoteTitle, title);
}

int FindNoteRowByNumber(const RecordState& state, std::string_view number) {
    // A free row has no number either; it is no note.
    return number.empty() ? 0 : FindRow(state, state.NoteTable, kNoteNumber, number);
}

int FindReferenceRowById(const RecordState& state, std::string_view id) {
    return FindRow(state, state.ReferenceTable, kRefId, id);
}

FirstRowIndex::FirstRowIndex(const RecordState& state, const RecordTable& table, int column) {
    const int last = LastScannedRow(state, table);
    for (int row = 1; row <= last; ++row) {
        // try_emplace keeps the first row for a value, so Find agrees with FindRow's ascending
        // scan; free rows are indexed too. The keys view the table's own cells.
        rows_.try_emplace(table.Cell(row, column), row);
    }
}

int FirstRowIndex::Find(std::string_view value) const {
    const auto found = rows_.find(value);
    return found == rows_.end() ? 0 : found->second;
}

std::string NoteNumberByTitle(const RecordState& state, std::string_view title) {
    const RecordTable& notes = state.NoteTable;
    const int last = LastScannedRow(state, notes);
    for (int row = 1; row <= last; ++row) {
        // Only the cell is trimmed, not the title passed in; a miss gives the text "-1" rather
        // than 0.
        if (TrimView(notes.Cell(row, kNoteTitle)) == title) {
            return notes.Cell(row, kNoteNumber);
        }
    }
    return "-1";
}

void MarkModified(RecordState& state, RecordKind kind) {
    (kind == RecordKind::kReference ? state.ReferencesModified : state.NotesModified) = true;
}

std::string ReferenceHeading(const RecordTable& references, int row) {
    // For example, label "Meier", year "2001" and title "Titel" give "Meier (2001) Titel".
    return references.Cell(row, kRefFirstAuthorLabel) + " (" + references.Cell(row, kRefYear) +
           ") " + references.Cell(row, kRefTitle);
}

}  // namespace tq
