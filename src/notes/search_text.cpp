#include "notes/search_text.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "notes/markers.h"
#include "storage/file_chunks.h"
#include "storage/row_ranges.h"
#include "storage/substring_search.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

// Column 4 of a row built from its cells as they are holds just a mark. It also says whether its
// text then held the pin marker (so the search need not look through every text for it), and
// whether its cells lower-case ASCII in place (so the search may look for a term's ASCII in the
// cells before it lower-cases them). A whole search text kept through a change of the cells
// starts with a mark of its own. Anything else is read as a whole search text as it stands.
constexpr char kBuiltMark = '\x01';
constexpr char kWholeMark = '\x02';
constexpr char kPinnedBit = '\x02';
constexpr char kAsciiInPlaceBit = '\x04';

bool IsBuiltMark(char mark) {
    return (mark & ~(kPinnedBit | kAsciiInPlaceBit)) == kBuiltMark;
}

bool IsBuilt(std::string_view cell) {
    return !cell.empty() && IsBuiltMark(cell.front());
}

size_t TotalSize(std::span<const std::string_view> pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), size_t{0},
                           [](size_t sum, std::string_view piece) { return sum + piece.size(); });
}

void AppendLowerHalf(std::string& out, std::span<const std::string_view> pieces) {
    // Each piece is lower-cased on its own; that differs from lower-casing the joined text only
    // for a character split between two pieces, which valid UTF-8 never has.
    for (const std::string_view piece : pieces) {
        AppendLowerCleanFieldValue(out, piece);
    }
}

// Builds the search text of a row in use, telling the control before it is stored.
void BuildRowSearchText(RecordRow& row, bool isReference, int rowNumber,
                        const SearchTextBuildControl* control) {
    // Column 3 holds the note text or the annotation, where the pin marker is looked for.
    static_assert(static_cast<int>(kNoteText) == static_cast<int>(kRefAnnotation));
    const SearchTextPieces pieces(row, isReference);
    const std::span<const std::string_view> stored = pieces.Pieces();
    char mark = kBuiltMark;
    if (ContainsBytes(row[kNoteText], PinMarker)) {
        mark |= kPinnedBit;
    }
    if (std::all_of(stored.begin(), stored.end(), LowersAsciiInPlace)) {
        mark |= kAsciiInPlaceBit;
    }
    std::string text(1, mark);
    if (control != nullptr && control->beforeStoring) {
        control->beforeStoring(isReference, rowNumber, control->stop);
    }
    row[kNoteSearchText] = std::move(text);
}

void AppendWholeSearchText(std::string& out, const RowSearchText& text) {
    if (!text.split) {
        out.append(text.whole);
        return;
    }
    out.reserve(out.size() + 2 * TotalSize(text.stored) + 1);
    for (const std::string_view piece : text.stored) {
        out.append(piece);
    }
    out += ' ';
    AppendLowerHalf(out, text.stored);
}

// A row not in use keeps no search text: a deleted record may keep some of its fields, and must
// not be found. A row never written to has none, and gets no cells for it.
void ReleaseUnusedSearchText(RecordTable& table, int row, int column) {
    if (table.HasCells(row)) {
        std::string().swap(table.Cell(row, column));
    }
}

bool IsMadeOfColumn(bool isReference, int column) {
    return isReference ? column != kRefSearchText : column == kNoteTitle || column == kNoteText;
}

RecordTable& TableOf(RecordState& state, bool isReference) {
    return isReference ? state.ReferenceTable : state.NoteTable;
}

// A full index looks through every note text and annotation for the pin marker, and through
// every cell for the two characters that keep ASCII from lowering in place; the rows are
// independent, so a long run of them is shared out among the cores. Every row is built by one
// thread and touches only its own cells.
constexpr int kFewestRowsPerThread = 10000;

bool StopAsked(const SearchTextBuildControl* control) {
    return control != nullptr && control->stop.load(std::memory_order_relaxed);
}

// Builds the rows of one table that need it; returns how many it built.
int BuildRowsOf(RecordState& state, bool isReference, RowRange range,
                const SearchTextBuildControl* control) {
    RecordTable& table = TableOf(state, isReference);
    int built = 0;
    for (int row = range.first; row <= range.last && !StopAsked(control); ++row) {
        if (!table.IsUsed(row)) {
            ReleaseUnusedSearchText(table, row, kNoteSearchText);
            continue;
        }
        if (!IsBuilt(table.Cell(row, kNoteSearchText))) {
            BuildRowSearchText(table.Row(row), isReference, row, control);
            ++built;
        }
    }
    return built;
}

int BuildRows(RecordState& state, RowRange range, const SearchTextBuildControl* control) {
    return BuildRowsOf(state, true, range, control) + BuildRowsOf(state, false, range, control);
}

int BuildRowsOnAllCores(RecordState& state, RowRange range, const SearchTextBuildControl* control) {
    const std::vector<int> built = ProcessChunks<int>(
        SplitRowsAmongCores(range, kFewestRowsPerThread),
        [&state, control](RowRange part) { return BuildRows(state, part, control); });
    return std::accumulate(built.begin(), built.end(), 0);
}

}  // namespace

std::string MakeSearchText(std::string_view s) {
    std::string searchText(s);
    searchText += ' ';
    AppendLowerCleanFieldValue(searchText, s);
    return searchText;
}

SearchTextPieces::SearchTextPieces(const RecordRow& row, bool isReference) {
    if (!isReference) {
        pieces_[0] = row[kNoteTitle];
        pieces_[1] = " ";
        pieces_[2] = row[kNoteText];
        pieces_[3] = " ";
        count_ = 4;
        return;
    }
    // Every field but the search text itself, so that rebuilding never feeds on an older one.
    for (int column = 1; column <= kReferenceColumns; ++column) {
        if (column != kRefSearchText) {
            pieces_[count_++] = row[static_cast<size_t>(column)];
        }
    }
}

RowSearchText ReadSearchText(const RecordRow& row, const SearchTextPieces& pieces) {
    const std::string_view cell = row[kNoteSearchText];
    if (cell.empty()) {
        return RowSearchText::Whole(cell);
    }
    if (IsBuiltMark(cell.front())) {
        return RowSearchText::Split(pieces.Pieces(), (cell.front() & kAsciiInPlaceBit) != 0);
    }
    return RowSearchText::Whole(cell.front() == kWholeMark ? cell.substr(1) : cell);
}

std::string_view LowerHalf(std::span<const std::string_view> stored, std::string& buffer) {
    buffer.clear();
    AppendLowerHalf(buffer, stored);
    return buffer;
}

std::string_view LowerHalfStart(std::span<const std::string_view> stored, size_t bytes,
                                std::string& buffer) {
    buffer.clear();
    for (const std::string_view piece : stored) {
        if (buffer.size() >= bytes) {
            break;
        }
        // Lower-casing seldom shortens a text, so a start of the piece twice as long as the bytes
        // still missing mostly gives them; where it does not (removed currency signs), the whole
        // piece is lowered. A start cut before a character lowers to a start of the piece's
        // lower case.
        const size_t before = buffer.size();
        const std::string_view start = Utf8SafePrefix(piece, 2 * (bytes - before) + 4);
        AppendLowerCleanFieldValue(buffer, start);
        if (buffer.size() < bytes && start.size() < piece.size()) {
            buffer.resize(before);
            AppendLowerCleanFieldValue(buffer, piece);
        }
    }
    return std::string_view(buffer).substr(0, std::min(bytes, buffer.size()));
}

std::string SearchTextOf(const RecordState& state, bool isReference, int row) {
    const RecordRow& cells = (isReference ? state.ReferenceTable : state.NoteTable).Row(row);
    const SearchTextPieces pieces(cells, isReference);
    std::string text;
    AppendWholeSearchText(text, ReadSearchText(cells, pieces));
    return text;
}

void BuildNoteSearchText(RecordState& state, int row) {
    if (!state.NoteTable.IsUsed(row)) {
        ReleaseUnusedSearchText(state.NoteTable, row, kNoteSearchText);
        return;
    }
    BuildRowSearchText(state.NoteTable.Row(row), false, row, nullptr);
}

bool BuildReferenceSearchText(RecordState& state, int row) {
    if (!state.ReferenceTable.IsUsed(row)) {
        ReleaseUnusedSearchText(state.ReferenceTable, row, kRefSearchText);
        return true;
    }
    BuildRowSearchText(state.ReferenceTable.Row(row), true, row, nullptr);
    return true;
}

std::optional<bool> RememberedPin(const RecordRow& row) {
    const std::string_view cell = row[kNoteSearchText];
    if (IsBuilt(cell)) {
        return (cell.front() & kPinnedBit) != 0;
    }
    return std::nullopt;
}

bool IsPinned(const RecordRow& row, std::string_view text) {
    const std::optional<bool> remembered = RememberedPin(row);
    return remembered ? *remembered : ContainsBytes(text, PinMarker);
}

void KeepSearchTextBeforeChange(RecordState& state, bool isReference, int row, int column) {
    if (!IsMadeOfColumn(isReference, column)) {
        return;
    }
    RecordRow& cells = TableOf(state, isReference).Row(row);
    if (!IsBuilt(cells[kNoteSearchText])) {
        return;
    }
    std::string whole(1, kWholeMark);
    const SearchTextPieces pieces(cells, isReference);
    AppendWholeSearchText(whole, ReadSearchText(cells, pieces));
    cells[kNoteSearchText] = std::move(whole);
}

void AppendToSearchText(RecordState& state, bool isReference, int row, std::string_view text) {
    // Column 2 is the title in both tables.
    KeepSearchTextBeforeChange(state, isReference, row, kNoteTitle);
    std::string& cell = TableOf(state, isReference).Cell(row, kNoteSearchText);
    if (cell.empty()) {
        cell = kWholeMark;
    }
    AppendLowerCleanFieldValue(cell, text);
}

bool IndexNextRows(ProgramState& state, int rows, int* built) {
    const int cursor = state.SearchIndexCursor;
    if (built != nullptr) {
        *built = 0;
    }
    if (cursor >= state.TableCapacity) {
        return true;
    }
    rows = std::clamp(rows, 0, state.TableCapacity - cursor);
    // Both ends included: the last row of one call is looked at again as the first of the next.
    const int count = BuildRowsOnAllCores(state, {cursor, cursor + rows}, nullptr);
    if (built != nullptr) {
        *built = count;
    }
    state.SearchIndexCursor = cursor + rows;
    return true;
}

bool BuildSearchTextsToTheEnd(ProgramState& state, const SearchTextBuildControl& control) {
    const int cursor = state.SearchIndexCursor;
    if (cursor < state.TableCapacity) {
        BuildRowsOnAllCores(state, {cursor, state.TableCapacity}, &control);
    }
    return !StopAsked(&control);
}

}  // namespace tq
