#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "storage/program_state.h"
#include "storage/record_table.h"

namespace tq {

// An imported record has the columns of the reference table.
inline constexpr int kImportColumns = kReferenceColumns + 1;
// A value taken from the text, and each cell of an imported record, keeps at most this many
// bytes, cut between characters: a pasted megabyte line gives a bounded record.
inline constexpr size_t kImportValueLimit = 10000;

// Lays the records of an imported text into table rows as an importer reads it. The lines before
// the first record-opening line are record 1; every opening line begins the next record in the
// next row, so record k lies in row k and carries the text of k as its Id. Records beyond
// `recordLimit` are read but not kept: their values go nowhere.
class ImportedRecords {
  public:
    explicit ImportedRecords(int recordLimit);

    // Ends the current record and begins the next one, with its type when not empty.
    void BeginRecord(std::string_view type);

    // The current record's value in `column` becomes `value`.
    void Set(int column, std::string_view value);
    // Adds `value` to a list in `column`: the value alone when the column is empty, else after
    // "; ". An empty value adds nothing, and a value that would pass the cell's limit is dropped
    // whole, so no name is cut. Whether the value was added.
    bool Join(int column, std::string_view value);
    // A continuation line of the value in `column`: appended after a blank, up to the limit.
    void Continue(int column, std::string_view value);

    const std::string& Get(int column) const;
    // The record the next value goes into (1 before the first opening line).
    int CurrentRecord() const { return current_; }
    const RecordTable& Table() const { return table_; }
    // The table with rows 1..last record; row 0 stays unused.
    RecordTable TakeTable() { return std::move(table_); }

  private:
    bool Kept() const { return current_ <= recordLimit_; }

    RecordTable table_;
    int recordLimit_;
    int current_ = 1;
};

// The text cut to at most `maxBytes`, never inside a character.
std::string_view LimitedValue(std::string_view value, size_t maxBytes = kImportValueLimit);

}  // namespace tq
