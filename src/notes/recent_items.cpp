#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notes/backlinks.h"
#include "notes/markers.h"
#include "notes/recent_items_read.h"
#include "notes/result_list.h"
#include "notes/search_text.h"
#include "notes/text_markers_found.h"
#include "storage/file_chunks.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/row_ranges.h"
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

// The tables are ordered by change stamp, oldest first: counting back from the number of records
// finds the stamp of a record some 100 (or 20) changes ago.
std::string ThresholdFromTables(const RecordState& state, const UsedRecords& used) {
    std::string threshold =
        used.references < 100 ? "0" : state.ReferenceTable.Cell(used.references - 100, kRefChanged);
    if (used.notes > 100 && state.NoteTable.Cell(used.notes - 100, kNoteChanged) > threshold) {
        threshold = state.NoteTable.Cell(used.notes - 20, kNoteChanged);
    }
    // Rounded down to the hour.
    return Copy(threshold, 1, 10) + "00";
}

// The threshold of a run is made on its first list; below a few records everything with a stamp
// is recent.
std::string RecentThresholdFor(const ProgramState& state, const UsedRecords& used) {
    if (used.Sum() < kRecordsForThreshold) {
        return "0";
    }
    return state.RecentThreshold.empty() ? ThresholdFromTables(state, used) : state.RecentThreshold;
}

std::string NoteExcerptSource(std::string_view text) {
    std::string source = Trim(Utf8SafePrefix(text, kExcerptSourceBytes));
    std::replace(source.begin(), source.end(), '\r', ' ');
    return source;
}

RecentRowFacts ReadRowFacts(const RecordRow& cells, int headingColumn,
                            const std::string& threshold) {
    RecentRowFacts fact;
    fact.used = true;
    fact.newer = cells[kNoteChanged] > threshold;
    fact.older = cells[kNoteChanged] < threshold;
    fact.headed = !cells[static_cast<size_t>(headingColumn)].empty();
    if (const std::optional<bool> pin = RememberedPin(cells)) {
        fact.pinned = *pin;
    } else {
        fact.markers = MarkersOf(cells[kNoteText]);
        fact.markersRead = true;
        fact.pinned = fact.markers.pinned;
    }
    return fact;
}

// The facts of the notes' rows, then of the references' rows, as NoteAndReferenceRows numbers
// them; rows not in use keep "not used". The index learns the rows in the same pass.
std::vector<RecentRowFacts> ReadAllRowFacts(const RecordState& state, const TwoTableRows& rows,
                                            const std::string& threshold, NoteLinkIndex& index) {
    constexpr int kFewestRowsPerThread = 2000;
    std::vector<RecentRowFacts> facts(static_cast<size_t>(rows.Whole().last) + 1);
    const auto readRows = [&threshold, &facts, &index](const RecordTable& table, RowRange range,
                                                       bool notes, int factsOffset) {
        for (int row = range.first; row <= range.last; ++row) {
            if (!table.IsUsed(row)) {
                continue;
            }
            const RecordRow& cells = table.Row(row);
            RecentRowFacts& fact = facts[static_cast<size_t>(factsOffset + row)];
            fact = ReadRowFacts(cells, notes ? int{kNoteTitle} : int{kRefYear}, threshold);
            if (notes) {
                index.LearnNote(row, cells, fact.markersRead);
            } else {
                index.LearnReference(row, cells, fact.markersRead);
            }
        }
    };
    ProcessChunks<int>(SplitRowsAmongCores(rows.Whole(), kFewestRowsPerThread),
                       [&state, &rows, &readRows](RowRange part) {
                           readRows(state.NoteTable, rows.InFirst(part), true, 0);
                           readRows(state.ReferenceTable, rows.InSecond(part), false,
                                    rows.firstLast);
                           return 0;
                       });
    return facts;
}

TextMarkers MarkersOfRow(const RecentRowFacts& fact, std::string_view text) {
    return fact.markersRead ? fact.markers : MarkersOf(text);
}

bool Shown(const TextMarkers& markers, bool onlyStarred) {
    return (!onlyStarred || markers.starred) && !markers.hidden;
}

void FillListRow(SearchState& state, int listRow, char kind, const RecordTable& table, int tableRow,
                 const TextMarkers& markers, std::string title, std::string excerptSource) {
    RecordRow& cells = state.ResultList.Row(listRow);
    cells[kListStar].assign(markers.starred ? 1 : 0, '*');
    cells[kListKind].assign(1, kind);
    cells[kListKey] = table.Cell(tableRow, kNoteNumber);
    cells[kListTableRow] = std::to_string(tableRow);
    cells[kListTitle] = std::move(title);
    cells[kListExcerptSource] = std::move(excerptSource);
    cells[kListSortKey] =
        markers.pinned ? std::string(kPinnedSortKey) : table.Cell(tableRow, kNoteChanged);
}

// `facts` holds the notes' rows 1..last at the same index.
int ListRecentNotes(ProgramState& state, bool onlyStarred, int n,
                    std::span<const RecentRowFacts> facts, int last) {
    const RecordTable& notes = state.NoteTable;
    // Pinned notes are taken past every cap, but never past the list's last row.
    for (int i = last; i >= 1 && n <= kLastResultRow; --i) {
        const RecentRowFacts& fact = facts[static_cast<size_t>(i)];
        if (!fact.used) {
            continue;
        }
        if (fact.newer && n > kRecentNotesCap) {
            break;
        }
        if (!fact.pinned && !(fact.newer && fact.headed)) {
            continue;
        }
        const std::string& text = notes.Cell(i, kNoteText);
        const TextMarkers markers = MarkersOfRow(fact, text);
        if (fact.pinned || Shown(markers, onlyStarred)) {
            FillListRow(state, n, 'N', notes, i, markers, notes.Cell(i, kNoteTitle),
                        NoteExcerptSource(text));
            ++n;
        }
    }
    return n;
}

// `facts` holds the references' rows 1..last at the same index.
int ListRecentReferences(ProgramState& state, bool onlyStarred, int n,
                         std::span<const RecentRowFacts> facts, int last) {
    const RecordTable& references = state.ReferenceTable;
    for (int i = last; i >= 1 && n < kRecentRowsCap; --i) {
        const RecentRowFacts& fact = facts[static_cast<size_t>(i)];
        if (!fact.used) {
            continue;
        }
        if (!fact.pinned && !(fact.headed && !(fact.older && n > kOlderReferencesCap))) {
            continue;
        }
        const std::string& text = references.Cell(i, kRefAnnotation);
        const TextMarkers markers = MarkersOfRow(fact, text);
        if (fact.pinned || Shown(markers, onlyStarred)) {
            FillListRow(state, n, 'L', references, i, markers, ReferenceListTitle(state, i),
                        std::string(Utf8SafePrefix(text, kExcerptSourceBytes)));
            ++n;
        }
    }
    return n;
}

}  // namespace

RecentItemsRead ReadRecentItems(const ProgramState& state) {
    RecentItemsRead read;
    read.unchangedRecords = !state.NotesModified && !state.ReferencesModified;
    read.capacity = state.TableCapacity;
    read.noteRows = state.NoteTable.RowCount();
    read.referenceRows = state.ReferenceTable.RowCount();
    read.thresholdBefore = state.RecentThreshold;
    read.used = CountUsedRowsOfBothTables(state);
    read.threshold = RecentThresholdFor(state, read.used);
    read.rows = NoteAndReferenceRows(state);
    read.links = NoteLinkIndex(read.rows);
    read.facts = ReadAllRowFacts(state, read.rows, read.threshold, read.links);
    return read;
}

bool StillHolds(const RecentItemsRead& read, const ProgramState& state) {
    return read.unchangedRecords && !state.NotesModified && !state.ReferencesModified &&
           read.capacity == state.TableCapacity && read.noteRows == state.NoteTable.RowCount() &&
           read.referenceRows == state.ReferenceTable.RowCount() &&
           read.thresholdBefore == state.RecentThreshold;
}

int ListRecentItems(ProgramState& state, bool onlyStarred, const RecentItemsRead& read) {
    state.NoteCount = read.used.notes;
    state.ReferenceCount = read.used.references;
    state.RecentThreshold = read.threshold;
    // All rows: a longer earlier list must not show through after the filled rows.
    ClearResultRows(state, 0, kLastResultRow);
    const std::span<const RecentRowFacts> all(read.facts);
    int n = ListRecentNotes(state, onlyStarred, 0, all, read.rows.firstLast);
    // The references' row 1 follows the notes' last row.
    n = ListRecentReferences(state, onlyStarred, n,
                             all.subspan(static_cast<size_t>(read.rows.firstLast)),
                             read.rows.secondLast);
    SortResultList(state, ResultOrder::kByChange);
    return n;
}

int ListRecentItems(ProgramState& state, bool onlyStarred) {
    return ListRecentItems(state, onlyStarred, ReadRecentItems(state));
}

}  // namespace tq
