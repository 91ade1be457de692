#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "storage/program_state.h"
#include "storage/record_kind.h"
#include "storage/row_ranges.h"

namespace tq {

RecordTable& TableOf(RecordState& state, RecordKind kind);

// The first row up to the capacity whose column 1 is empty; 0 when every row is used. Changes
// nothing.
int FirstUnusedRow(const RecordState& state, const RecordTable& table);

// The first row whose column 1 is empty. A full table is enlarged (both record tables, by
// kTableGrowth rows) rather than handing out a used row.
int FirstFreeRow(RecordState& state, RecordKind kind);
// The same in the import table, which first takes the reference layout.
int FirstFreeImportRow(RecordState& state);
inline constexpr int kTableGrowth = 1000;

// Enlarges the tables by whole steps of kTableGrowth rows until `row` is within the capacity.
void GrowTablesToHold(RecordState& state, int row);

// The last row in use up to the capacity; 0 when none is.
int LastUsedRow(const RecordState& state, const RecordTable& table);

// Used rows of the table, also kept in NoteCount or ReferenceCount.
int CountUsedRows(RecordState& state, RecordKind kind);
struct UsedRecords {
    int notes = 0;
    int references = 0;
    int Sum() const { return notes + references; }
};
// Counts the used rows of both tables as CountUsedRows does; changes nothing.
UsedRecords CountUsedRowsOfBothTables(const RecordState& state);
// The same, keeping both counts in NoteCount and ReferenceCount; returns their sum.
int CountUsedRecords(RecordState& state);
// The rows up to the capacity of the notes, then of the references, as one range.
TwoTableRows NoteAndReferenceRows(const RecordState& state);

int GetMaxId(RecordState& state, RecordKind kind);
bool SetMaxId(RecordState& state, RecordKind kind, int n);
// Raises the largest id by one; the caller reads the new id with GetMaxId.
bool AllocateNextId(RecordState& state, RecordKind kind);

// Lookups scan the rows in ascending order and return the first match, 0 when there is none.
std::string NoteTitleByNumber(const RecordState& state, int number);
int FindNoteRowByTitle(const RecordState& state, std::string_view title);
// The row of the note of this number; 0 for an empty number, which no note has.
int FindNoteRowByNumber(const RecordState& state, std::string_view number);
int FindReferenceRowById(const RecordState& state, std::string_view id);
std::string NoteNumberByTitle(const RecordState& state, std::string_view title);

// The first row of each value of one column, for many lookups in a row: each finds what the
// scan above finds, in constant time. Valid while the table is unchanged.
class FirstRowIndex {
  public:
    FirstRowIndex(const RecordState& state, const RecordTable& table, int column);
    int Find(std::string_view value) const;

  private:
    std::unordered_map<std::string_view, int> rows_;
};

// How lists, links and the reference view name a reference: its first-author label, year and
// title, "Label (Jahr) Titel".
std::string ReferenceHeading(const RecordTable& references, int row);

// Marks the notes or the references as to be saved.
void MarkModified(RecordState& state, RecordKind kind);

}  // namespace tq
