#pragma once

#include <span>
#include <string>
#include <string_view>

#include "exchange/import_records.h"

namespace tq {

// The text after the line's first "-", trimmed; empty when the line holds no "-". The value of
// RIS and MEDLINE tag lines ("AU  - Name").
std::string_view ValueAfterDash(std::string_view line);
// The text after the two-byte tag ("%A "), trimmed, with doubly encoded umlauts repaired; empty
// unless the line starts with "%". The blank after the tag is not needed ("%N12").
std::string ReferLineValue(std::string_view line);

// What a tag's value does to the current record.
enum class TagRule {
    kReplace,  // the value replaces the column: the last one of a record wins
    kJoin,     // the value is added to the list in the column
    kSpecial,  // the importer derives what the value means (record opening, year, page range)
};

// One row of an importer's tag table. For a replace or join row `column` is where the value goes;
// a special row's column is the one its own rule writes, if any.
struct TagRow {
    std::string_view tag;
    int column = 0;
    TagRule rule = TagRule::kReplace;
};

// The first row whose tag the line starts with, or nullptr.
const TagRow* RowStartingLine(std::span<const TagRow> rows, std::string_view line);
// The row whose tag is exactly `tag`, or nullptr.
const TagRow* RowOfTag(std::span<const TagRow> rows, std::string_view tag);

// A line as one tagged format sees it.
struct TaggedLine {
    enum class Kind {
        kOther,         // changes nothing and ends no value
        kTag,           // a tag line; `row` is nullptr for a tag the importer does not keep
        kContinuation,  // more of the value of the last kept tag line
    };
    Kind kind = Kind::kOther;
    const TagRow* row = nullptr;
    std::string value;
};

// A tagged-line format: its table, how it reads one line, and what its special rows do.
struct TagFormat {
    std::span<const TagRow> rows;
    TaggedLine (*classify)(std::string_view line, std::span<const TagRow> rows);
    void (*special)(const TagRow& row, std::string_view line, std::string_view value,
                    ImportedRecords& records);
    // Where a replace row's value goes in the current record, for a tag whose meaning depends on
    // the record's type; nullptr when every row keeps its own column.
    int (*columnFor)(const TagRow& row, const ImportedRecords& records) = nullptr;
};

// Reads the text line by line and lays its records into `records` by the format's table. A
// continuation line extends the last replace or join value taken, never a special one: a wrapped
// year or page range is no longer a year or page range.
void ImportTaggedLines(std::string_view text, const TagFormat& format, ImportedRecords& records);

}  // namespace tq
