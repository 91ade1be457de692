#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "notes/markers.h"
#include "notes/result_list.h"
#include "notes/search_text.h"
#include "storage/file_chunks.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/row_ranges.h"
#include "storage/substring_search.h"
#include "storage/utf8.h"

namespace tq {

namespace {

// Notes and references keep their key, text and change stamp in the same columns, so one row
// filler serves both.
static_assert(static_cast<int>(kNoteNumber) == static_cast<int>(kRefId) &&
              static_cast<int>(kNoteText) == static_cast<int>(kRefAnnotation) &&
              static_cast<int>(kNoteChanged) == static_cast<int>(kRefChanged));

// Below this many records everything with a stamp is recent.
constexpr int kRecordsForThreshold = 500;
// A candidate note met after this many filled rows ends the notes scan.
constexpr int kRecentNotesCap = 250;
constexpr int kRecentRowsCap = 500;
// References older than the threshold fill the list only up to this many rows (plus one).
constexpr int kOlderReferencesCap = 50;
constexpr size_t kExcerptSourceBytes = 10000;

bool Holds(std::string_view text, std::string_view marker) {
    return ContainsBytes(text, marker);
}

int LastTableRow(const RecordState& state, const RecordTable& table) {
    return std::min(state.TableCapacity, table.RowCount() - 1);
}

// The tables are ordered by change stamp, oldest first: counting back from the number of records
// finds the stamp of a record some 100 (or 20) changes ago.
std::string ThresholdFromTables(const RecordState& state) {
    std::string threshold =
        state.ReferenceCount < 100
            ? "0"
            : state.ReferenceTable.Cell(state.ReferenceCount - 100, kRefChanged);
    if (state.NoteCount > 100 &&
        state.NoteTable.Cell(state.NoteCount - 100, kNoteChanged) > threshold) {
        threshold = state.NoteTable.Cell(state.NoteCount - 20, kNoteChanged);
    }
    // Rounded down to the hour.
    return Copy(threshold, 1, 10) + "00";
}

void UpdateRecentThreshold(ProgramState& state) {
    const int records =
        CountUsedRows(state, RecordKind::kNote) + CountUsedRows(state, RecordKind::kReference);
    if (records < kRecordsForThreshold) {
        state.RecentThreshold.assign(1, '0');
    }
    if (state.RecentThreshold.empty()) {
        state.RecentThreshold = ThresholdFromTables(state);
    }
}

std::string NoteExcerptSource(std::string_view text) {
    std::string source = Trim(Utf8SafePrefix(text, kExcerptSourceBytes));
    std::replace(source.begin(), source.end(), '\r', ' ');
    return source;
}

void FillListRow(SearchState& state, int listRow, char kind, const RecordTable& table, int tableRow,
                 std::string title, std::string excerptSource) {
    const std::string& text = table.Cell(tableRow, kNoteText);
    RecordRow& cells = state.ResultList.Row(listRow);
    cells[kListStar].assign(Holds(text, StarMarker) ? 1 : 0, '*');
    cells[kListKind].assign(1, kind);
    cells[kListKey] = table.Cell(tableRow, kNoteNumber);
    cells[kListTableRow] = std::to_string(tableRow);
    cells[kListTitle] = std::move(title);
    cells[kListExcerptSource] = std::move(excerptSource);
    cells[kListSortKey] =
        Holds(text, PinMarker) ? std::string(kPinnedSortKey) : table.Cell(tableRow, kNoteChanged);
}

bool Shown(std::string_view text, bool onlyStarred) {
    return (!onlyStarred || Holds(text, StarMarker)) && !Holds(text, HideMarker);
}

// Which of the rows up to `last` hold a pinned note or reference. The marker may stand anywhere in
// a text, and until the search texts are built, which remember it, finding it means reading every
// text: in a large folder, whose newest records are few, the scans below read them all, so they
// are read on all cores first.
std::vector<char> PinnedRows(const RecordTable& table, int last) {
    constexpr int kFewestRowsPerThread = 2000;
    std::vector<char> pinned(static_cast<size_t>(std::max(last, 0)) + 1, 0);
    ProcessChunks<int>(SplitRowsAmongCores({1, last}, kFewestRowsPerThread),
                       [&table, &pinned](RowRange part) {
                           for (int row = part.first; row <= part.last; ++row) {
                               const RecordRow& cells = table.Row(row);
                               pinned[static_cast<size_t>(row)] =
                                   table.IsUsed(row) && IsPinned(cells, cells[kNoteText]) ? 1 : 0;
                           }
                           return 0;
                       });
    return pinned;
}

int ListRecentNotes(ProgramState& state, bool onlyStarred, int n) {
    const RecordTable& notes = state.NoteTable;
    const int last = LastTableRow(state, notes);
    const std::vector<char> pinned = PinnedRows(notes, last);
    // Pinned notes are taken past every cap, but never past the list's last row.
    for (int i = last; i >= 1 && n <= kLastResultRow; --i) {
        if (!notes.IsUsed(i)) {
            continue;
        }
        const std::string& text = notes.Cell(i, kNoteText);
        const std::string& title = notes.Cell(i, kNoteTitle);
        const bool candidate = notes.Cell(i, kNoteChanged) > state.RecentThreshold;
        if (candidate && n > kRecentNotesCap) {
            break;
        }
        const bool taken = pinned[static_cast<size_t>(i)] != 0 ||
                           (candidate && !title.empty() && Shown(text, onlyStarred));
        if (taken) {
            FillListRow(state, n, 'N', notes, i, title, NoteExcerptSource(text));
            ++n;
        }
    }
    return n;
}

int ListRecentReferences(ProgramState& state, bool onlyStarred, int n) {
    const RecordTable& references = state.ReferenceTable;
    const int last = LastTableRow(state, references);
    const std::vector<char> pinned = PinnedRows(references, last);
    for (int i = last; i >= 1 && n < kRecentRowsCap; --i) {
        if (!references.IsUsed(i)) {
            continue;
        }
        const std::string& text = references.Cell(i, kRefAnnotation);
        const bool older = references.Cell(i, kRefChanged) < state.RecentThreshold;
        const bool taken = pinned[static_cast<size_t>(i)] != 0 ||
                           (!references.Cell(i, kRefYear).empty() &&
                            !(older && n > kOlderReferencesCap) && Shown(text, onlyStarred));
        if (taken) {
            FillListRow(state, n, 'L', references, i, ReferenceListTitle(state, i),
                        std::string(Utf8SafePrefix(text, kExcerptSourceBytes)));
            ++n;
        }
    }
    return n;
}

}  // namespace

int ListRecentItems(ProgramState& state, bool onlyStarred) {
    // All rows: a longer earlier list must not show through after the filled rows.
    ClearResultRows(state, 0, kLastResultRow);
    UpdateRecentThreshold(state);
    int n = ListRecentNotes(state, onlyStarred, 0);
    n = ListRecentReferences(state, onlyStarred, n);
    SortResultList(state, ResultOrder::kByChange);
    return n;
}

}  // namespace tq
