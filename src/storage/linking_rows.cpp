/*
 * Finds the rows of record tables whose text links to a key. The rows are split into ranges that
 * ProcessChunks scans on separate cores, and the results of each range are joined in range order,
 * so rows come out ascending. NoteAndRowsLinkingTo treats the note and reference tables as one
 * numbered sequence, so that one split covers both and the same pass also looks up a note by its
 * number.
 */
#include "storage/linking_rows.h"

#include <algorithm>

#include "storage/file_chunks.h"
#include "storage/record_accessors.h"
#include "storage/row_ranges.h"
#include "storage/substring_search.h"

namespace tq {

bool LinksTo(std::string_view text, std::string_view key, std::string_view ends) {
    // A hit not followed by an `ends` byte resumes the search one byte later, so overlapping
    // occurrences are still checked. A key at the very end of the text, with nothing after it, is
    // no link.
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

// `withoutLinks`, when not empty, tells for each row of the range, from its first on, whether it
// is known to hold no link.
void AddRowsLinkingTo(const RecordTable& table, int textColumn, RowRange range,
                      std::string_view key, std::string_view ends, std::vector<int>& rows,
                      std::span<const char> withoutLinks = {}) {
    for (int row = range.first; row <= range.last; ++row) {
        // A flag's index is the row's offset in the range: for range 50..60, row 53 reads
        // withoutLinks[3].
        if (!withoutLinks.empty() && withoutLinks[static_cast<size_t>(row - range.first)] != 0) {
            continue;
        }
        if (table.IsUsed(row) && LinksTo(table.Cell(row, textColumn), key, ends)) {
            rows.push_back(row);
        }
    }
}

}  // namespace

std::vector<int> RowsLinkingTo(const RecordState& state, const RecordTable& table, int textColumn,
                               std::string_view key, std::string_view ends) {
    // The ranges start at row 1, so row 0 is never read. The last row is capped both by the
    // state's capacity and by the table's row count.
    const int last = std::min(state.TableCapacity, table.RowCount() - 1);
    const std::vector<std::vector<int>> parts = ProcessChunks<std::vector<int>>(
        SplitRowsAmongCores({1, last}, kFewestRowsPerThread),
        [&table, textColumn, key, ends](RowRange part) {
            std::vector<int> rows;
            AddRowsLinkingTo(table, textColumn, part, key, ends, rows);
            return rows;
        });
    std::vector<int> rows;
    // Parts arrive in range order, so appending them keeps the rows ascending.
    for (const std::vector<int>& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

NoteLinkRows NoteAndRowsLinkingTo(const RecordState& state, std::string_view number,
                                  std::string_view key, std::string_view ends,
                                  std::span<const char> withoutLinks) {
    const RecordTable& notes = state.NoteTable;
    const RecordTable& references = state.ReferenceTable;
    const TwoTableRows rows = NoteAndReferenceRows(state);
    const std::vector<NoteLinkRows> parts = ProcessChunks<NoteLinkRows>(
        SplitRowsAmongCores(rows.Whole(), kFewestRowsPerThread),
        [&notes, &references, rows, number, key, ends, withoutLinks](RowRange part) {
            NoteLinkRows found;
            const RowRange noteRows = rows.InFirst(part);
            // Stops at the first match in this part; an empty number skips the search and leaves
            // numberedRow at 0.
            for (int row = noteRows.first; row <= noteRows.last && !number.empty(); ++row) {
                if (notes.Cell(row, kNoteNumber) == number) {
                    found.numberedRow = row;
                    break;
                }
            }
            const RowRange referenceRows = rows.InSecond(part);
            // The flags of a table's range, where there are flags.
            const auto flags = [withoutLinks](RowRange range, int offset) {
                // The offset shifts a table's own row numbers into the shared numbering: note rows
                // index directly, while reference rows add rows.firstLast. An empty range gives no
                // flags, which AddRowsLinkingTo reads as no row being flagged.
                return withoutLinks.empty() || range.first > range.last
                           ? std::span<const char>()
                           : withoutLinks.subspan(
                                 static_cast<size_t>(offset + range.first),
                                 static_cast<size_t>(range.last - range.first + 1));
            };
            AddRowsLinkingTo(notes, kNoteText, noteRows, key, ends, found.notes,
                             flags(noteRows, 0));
            AddRowsLinkingTo(references, kRefAnnotation, referenceRows, key, ends, found.references,
                             flags(referenceRows, rows.firstLast));
            return found;
        });
    NoteLinkRows joined;
    for (const NoteLinkRows& part : parts) {
        // Parts are in row order, so the first part with a match supplies the earliest numbered
        // row, as a lookup in row order would find it.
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
