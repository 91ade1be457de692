#include "storage/linking_rows.h"

#include <algorithm>

#include "storage/file_chunks.h"
#include "storage/record_accessors.h"
#include "storage/row_ranges.h"
#include "storage/substring_search.h"

namespace tq {

bool LinksTo(std::string_view text, std::string_view key, std::string_view ends) {
    for (size_t at = FindBytes(text, key); at != std::string_view::npos;
         at = FindBytes(text, key, at + 1)) {
        const size_t after = at + key.size();
        if (after < text.size() && ends.find(text[after]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

namespace {

constexpr int kFewestRowsPerThread = 2000;

void AddRowsLinkingTo(const RecordTable& table, int textColumn, RowRange range,
                      std::string_view key, std::string_view ends, std::vector<int>& rows) {
    for (int row = range.first; row <= range.last; ++row) {
        if (table.IsUsed(row) && LinksTo(table.Cell(row, textColumn), key, ends)) {
            rows.push_back(row);
        }
    }
}

}  // namespace

std::vector<int> RowsLinkingTo(const RecordState& state, const RecordTable& table, int textColumn,
                               std::string_view key, std::string_view ends) {
    const int last = std::min(state.TableCapacity, table.RowCount() - 1);
    const std::vector<std::vector<int>> parts = ProcessChunks<std::vector<int>>(
        SplitRowsAmongCores({1, last}, kFewestRowsPerThread),
        [&table, textColumn, key, ends](RowRange part) {
            std::vector<int> rows;
            AddRowsLinkingTo(table, textColumn, part, key, ends, rows);
            return rows;
        });
    std::vector<int> rows;
    for (const std::vector<int>& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

NoteLinkRows NoteAndRowsLinkingTo(const RecordState& state, std::string_view number,
                                  std::string_view key, std::string_view ends) {
    const RecordTable& notes = state.NoteTable;
    const RecordTable& references = state.ReferenceTable;
    const TwoTableRows rows = NoteAndReferenceRows(state);
    const std::vector<NoteLinkRows> parts = ProcessChunks<NoteLinkRows>(
        SplitRowsAmongCores(rows.Whole(), kFewestRowsPerThread),
        [&notes, &references, rows, number, key, ends](RowRange part) {
            NoteLinkRows found;
            const RowRange noteRows = rows.InFirst(part);
            for (int row = noteRows.first; row <= noteRows.last && !number.empty(); ++row) {
                if (notes.Cell(row, kNoteNumber) == number) {
                    found.numberedRow = row;
                    break;
                }
            }
            AddRowsLinkingTo(notes, kNoteText, noteRows, key, ends, found.notes);
            AddRowsLinkingTo(references, kRefAnnotation, rows.InSecond(part), key, ends,
                             found.references);
            return found;
        });
    NoteLinkRows joined;
    for (const NoteLinkRows& part : parts) {
        if (joined.numberedRow == 0) {
            joined.numberedRow = part.numberedRow;
        }
        joined.notes.insert(joined.notes.end(), part.notes.begin(), part.notes.end());
        joined.references.insert(joined.references.end(), part.references.begin(),
                                 part.references.end());
    }
    return joined;
}

}  // namespace tq
