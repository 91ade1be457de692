#include "notes/search_text.h"

#include <algorithm>
#include <array>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "storage/file_chunks.h"
#include "storage/words.h"

namespace tq {

namespace {

// MakeSearchText of the pieces joined, built without joining them first and with one allocation.
// Each piece is lower-cased on its own; that differs from lower-casing the joined text only for
// a character split between two pieces, which valid UTF-8 never has.
void AssignSearchText(std::string& searchText, std::span<const std::string_view> pieces) {
    size_t size = 0;
    for (const std::string_view piece : pieces) {
        size += piece.size();
    }
    std::string text;
    text.reserve(2 * size + 1);
    for (const std::string_view piece : pieces) {
        text.append(piece);
    }
    text += ' ';
    for (const std::string_view piece : pieces) {
        AppendLowerCleanFieldValue(text, piece);
    }
    searchText = std::move(text);
}

// A row not in use keeps no search text: a deleted record may keep some of its fields, and must
// not be found.
void ReleaseSearchText(std::string& searchText) {
    std::string().swap(searchText);
}

// A full index builds hundreds of megabytes, most of the time going to fresh memory; the rows are
// independent, so a long run of them is shared out among the cores. Every row is built by one
// thread and touches only its own cells.
constexpr int kFewestRowsPerThread = 10000;

struct RowRange {
    int first;
    int last;
};

void BuildRows(ProgramState& state, RowRange range) {
    for (int row = range.first; row <= range.last; ++row) {
        BuildReferenceSearchText(state, row);
        BuildNoteSearchText(state, row);
    }
}

void BuildRowsOnAllCores(ProgramState& state, RowRange range) {
    const long long rows = range.last - range.first + 1;
    const long long cores = std::max(1U, std::thread::hardware_concurrency());
    const long long parts = std::clamp(rows / kFewestRowsPerThread, 1LL, cores);
    std::vector<RowRange> ranges;
    for (long long part = 0; part < parts; ++part) {
        ranges.push_back({static_cast<int>(range.first + rows * part / parts),
                          static_cast<int>(range.first + rows * (part + 1) / parts - 1)});
    }
    ProcessChunks<int>(ranges, [&state](RowRange part) {
        BuildRows(state, part);
        return 0;
    });
}

}  // namespace

std::string MakeSearchText(std::string_view s) {
    std::string searchText;
    AssignSearchText(searchText, std::span(&s, 1));
    return searchText;
}

void BuildNoteSearchText(ProgramState& state, int row) {
    RecordRow& note = state.NoteTable.Row(row);
    if (!state.NoteTable.IsUsed(row)) {
        ReleaseSearchText(note[kNoteSearchText]);
        return;
    }
    const std::array<std::string_view, 4> pieces = {note[kNoteTitle], " ", note[kNoteText], " "};
    AssignSearchText(note[kNoteSearchText], pieces);
}

bool BuildReferenceSearchText(ProgramState& state, int row) {
    RecordRow& reference = state.ReferenceTable.Row(row);
    if (!state.ReferenceTable.IsUsed(row)) {
        ReleaseSearchText(reference[kRefSearchText]);
        return true;
    }
    // Every field but the search text itself, so that rebuilding never feeds on an older one.
    std::array<std::string_view, kReferenceColumns - 1> pieces;
    size_t count = 0;
    for (int column = 1; column <= kReferenceColumns; ++column) {
        if (column != kRefSearchText) {
            pieces[count++] = reference[static_cast<size_t>(column)];
        }
    }
    AssignSearchText(reference[kRefSearchText], pieces);
    return true;
}

bool IndexNextRows(ProgramState& state, int rows) {
    const int cursor = state.SearchIndexCursor;
    if (cursor >= state.TableCapacity) {
        return true;
    }
    rows = std::clamp(rows, 0, state.TableCapacity - cursor);
    // Both ends included: the last row of one call is built again as the first of the next.
    BuildRowsOnAllCores(state, {cursor, cursor + rows});
    state.SearchIndexCursor = cursor + rows;
    return true;
}

}  // namespace tq
