#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "storage/program_state.h"

namespace tq {

// The record tables by the names callers pass ("literatur", "literatur2", "daten"), compared in
// lower case; nullptr for any other name.
RecordTable* TableByName(RecordState& state, std::string_view name);

// The first row up to the capacity whose column 1 is empty; 0 when every row is used. Changes
// nothing.
int FirstUnusedRow(const RecordState& state, const RecordTable& table);

// The first row whose column 1 is empty; -1 for an unknown table name. A full table is enlarged
// (both record tables, by kTableGrowth rows) rather than handing out a used row.
int FirstFreeRow(RecordState& state, std::string_view name);
inline constexpr int kTableGrowth = 1000;

// Enlarges the tables by whole steps of kTableGrowth rows until `row` is within the capacity.
void GrowTablesToHold(RecordState& state, int row);

// The last row in use up to the capacity; 0 when none is.
int LastUsedRow(const RecordState& state, const RecordTable& table);

// Used rows of "literatur" or "daten", also kept in ReferenceCount or NoteCount.
int CountUsedRows(RecordState& state, std::string_view name);

int GetMaxId(RecordState& state, std::string_view name);
bool SetMaxId(RecordState& state, std::string_view name, int n);
// Raises the largest id by one; the caller reads the new id with GetMaxId.
bool AllocateNextId(RecordState& state, std::string_view name);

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

// "i" marks the notes, "l" the references as to be saved; case is ignored.
void MarkModified(RecordState& state, std::string_view kind);

}  // namespace tq
