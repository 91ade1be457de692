#include "notes/backlinks.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "storage/file_chunks.h"
#include "storage/row_ranges.h"
#include "storage/substring_search.h"

namespace tq {

namespace {

// Whether `text` links to the note behind `key` ("note://" + number): the key must be followed by
// "_" or "-", so that a link to note 12 is no link to note 1. One scan, resumed after each hit
// that is followed by something else.
bool LinksTo(std::string_view text, std::string_view key) {
    for (size_t at = FindBytes(text, key); at != std::string_view::npos;
         at = FindBytes(text, key, at + 1)) {
        const size_t after = at + key.size();
        if (after < text.size() && (text[after] == '_' || text[after] == '-')) {
            return true;
        }
    }
    return false;
}

// The last row of a table that the scans look at.
int LastRow(const ProgramState& state, const RecordTable& table) {
    return std::min(state.TableCapacity, table.RowCount() - 1);
}

// The rows in use (column 1 holds their key) whose text in `textColumn` links to `key`, in row
// order. Every text must be read, hundreds of megabytes in a large folder: on all cores.
std::vector<int> RowsLinkingTo(const ProgramState& state, const RecordTable& table, int textColumn,
                               std::string_view key) {
    constexpr int kFewestRowsPerThread = 2000;
    const std::vector<std::vector<int>> parts = ProcessChunks<std::vector<int>>(
        SplitRowsAmongCores({1, LastRow(state, table)}, kFewestRowsPerThread),
        [&table, textColumn, key](RowRange part) {
            std::vector<int> rows;
            for (int row = part.first; row <= part.last; ++row) {
                if (table.IsUsed(row) && LinksTo(table.Cell(row, textColumn), key)) {
                    rows.push_back(row);
                }
            }
            return rows;
        });
    std::vector<int> rows;
    for (const std::vector<int>& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

}  // namespace

void ClearBacklinkTable(NotesViewState& state) {
    auto& entries = state.BacklinkTable;
    // A reference with many back links grows the table; the next item starts from the usual size.
    entries.resize(static_cast<size_t>(kBacklinkEntries) + 1);
    for (int entry = 1; entry <= kBacklinkEntries; ++entry) {
        entries[static_cast<size_t>(entry)].link.clear();
        entries[static_cast<size_t>(entry)].label.clear();
    }
}

int CollectNoteBacklinks(ProgramState& state, std::string_view noteNumber) {
    ClearBacklinkTable(state);
    if (noteNumber.empty()) {
        return 0;
    }
    const std::string key = "note://" + std::string(noteNumber);
    int written = 0;
    const auto add = [&state, &written](std::string link) {
        ++written;
        state.BacklinkTable[static_cast<size_t>(written)].link = std::move(link);
        return written < kBacklinkEntries;
    };

    const RecordTable& notes = state.NoteTable;
    for (const int row : RowsLinkingTo(state, notes, kNoteText, key)) {
        if (!add("note://" + notes.Cell(row, kNoteNumber) + " " + notes.Cell(row, kNoteTitle))) {
            return written;
        }
    }
    const RecordTable& references = state.ReferenceTable;
    for (const int row : RowsLinkingTo(state, references, kRefAnnotation, key)) {
        const std::string& id = references.Cell(row, kRefId);
        if (!add("ref://" + id + " " + references.Cell(row, kRefFirstAuthorLabel) + " (" +
                 references.Cell(row, kRefYear) + ") " + references.Cell(row, kRefTitle))) {
            return written;
        }
    }
    return written;
}

}  // namespace tq
