/*
 * Drives the line-tagged importers. Each line is classified by the format's own function, and the
 * rule of the matched row then decides whether its value replaces the column, joins it, or goes to
 * the format's special handler. A continuation line extends only the column that the last tag line
 * wrote, and any later tag line resets this.
 */
#include "exchange/tag_lines.h"

#include <algorithm>

#include "exchange/import_lines.h"
#include "storage/pascal_strings.h"
#include "storage/umlauts.h"

namespace tq {
namespace {

// Trimmed first, so the limit counts value bytes, not the blanks before them.
std::string_view TrimmedLimited(std::string_view text) {
    return TrimView(LimitedValue(TrimView(text)));
}

}  // namespace

// Everything after the first dash: "TI  - Tides" gives "Tides", and a line with no dash gives an
// empty value.
std::string_view ValueAfterDash(std::string_view line) {
    const size_t dash = line.find('-');
    if (dash == std::string_view::npos) {
        return {};
    }
    return TrimmedLimited(line.substr(dash + 1));
}

// The value starts at the third byte, so "%T Tides" and "%N12" give "Tides" and "12";
// double-encoded umlauts are repaired.
std::string ReferLineValue(std::string_view line) {
    if (line.empty() || line.front() != '%') {
        return {};
    }
    return RepairDoubleEncodedUmlauts(
        TrimmedLimited(line.substr(std::min<size_t>(2, line.size()))));
}

// The first row whose tag is a prefix of the line wins, so table order matters when one tag begins
// another.
const TagRow* RowStartingLine(std::span<const TagRow> rows, std::string_view line) {
    for (const TagRow& row : rows) {
        if (line.starts_with(row.tag)) {
            return &row;
        }
    }
    return nullptr;
}

const TagRow* RowOfTag(std::span<const TagRow> rows, std::string_view tag) {
    for (const TagRow& row : rows) {
        if (row.tag == tag) {
            return &row;
        }
    }
    return nullptr;
}

void ImportTaggedLines(std::string_view text, const TagFormat& format, ImportedRecords& records) {
    // The column that a continuation line extends; 0 when none may.
    int continued = 0;
    ForEachImportLine(text, [&](std::string_view line) {
        const TaggedLine tagged = format.classify(line, format.rows);
        switch (tagged.kind) {
            case TaggedLine::Kind::kOther:
                return;
            case TaggedLine::Kind::kContinuation:
                // A continuation with nothing open to extend is dropped: one that comes before any
                // tag, after a special row, or after a join that was refused.
                if (continued != 0) {
                    records.Continue(continued, tagged.value);
                }
                return;
            case TaggedLine::Kind::kTag:
                break;
        }
        // Reset before the lookup, so an unknown tag also ends the continuation of the field above
        // it.
        continued = 0;
        if (tagged.row == nullptr) {
            return;
        }
        const TagRow& row = *tagged.row;
        switch (row.rule) {
            case TagRule::kReplace: {
                const int column =
                    format.columnFor != nullptr ? format.columnFor(row, records) : row.column;
                records.Set(column, tagged.value);
                continued = column;
                break;
            }
            case TagRule::kJoin:
                // A name left out continues nowhere, not in the name before it.
                continued = records.Join(row.column, tagged.value) ? row.column : 0;
                break;
            case TagRule::kSpecial:
                // Special rows leave `continued` at 0, so lines that follow them cannot extend
                // their values.
                format.special(row, line, tagged.value, records);
                break;
        }
    });
}

}  // namespace tq
