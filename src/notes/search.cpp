#include "notes/search.h"

#include <string>
#include <utility>

#include "notes/markers.h"
#include "notes/passing_rows.h"
#include "notes/result_list.h"
#include "notes/search_filter.h"
#include "notes/search_query.h"
#include "notes/search_text.h"
#include "storage/substring_search.h"
#include "storage/utf8.h"

namespace tq {

namespace {

// Hits other than pinned items are taken while r is below these.
constexpr int kNoteHitEnd = 250;
constexpr int kReferenceHitEnd = 500;
// Exclusions count from this length on: notes ignore two-letter exclusions, references do not.
constexpr size_t kShortestNoteExclusion = 3;
constexpr size_t kShortestReferenceExclusion = 2;
// Only a bound of exactly this length filters references.
constexpr size_t kYearBoundLength = 4;
constexpr size_t kNoteExcerptBytes = 10000;
constexpr size_t kReferenceExcerptBytes = 1000;

// What a row of the list is filled from: the hit's record.
struct Hit {
    char kind;
    int tableRow;
    const std::string& key;
    std::string title;
    std::string_view text;  // the note text or the annotation, for the markers
    std::string_view excerptSource;
    const std::string& changed;
    bool pinned;
};

void FillHitRow(SearchState& state, int r, Hit hit) {
    RecordRow& row = state.ResultList.Row(r);  // cleared before the scan
    // Single characters are assigned as such: GCC 12 at -O3 warns wrongly about copying them.
    if (ContainsBytes(hit.text, StarMarker)) {
        row[kListStar].assign(1, '*');
    }
    row[kListKind].assign(1, hit.kind);
    row[kListKey] = hit.key;
    row[kListTableRow] = std::to_string(hit.tableRow);
    row[kListTitle] = std::move(hit.title);
    row[kListExcerptSource] = hit.excerptSource;
    row[kListSortKey] = hit.pinned ? std::string(kPinnedSortKey) : hit.changed;
}

bool WithinYearBounds(const std::string& year, const SearchQuery& query) {
    if (query.lowerYearBound.size() == kYearBoundLength && !(year > query.lowerYearBound)) {
        return false;
    }
    return !(query.upperYearBound.size() == kYearBoundLength && !(year < query.upperYearBound));
}

// A year bound in the query means references only.
bool SearchesNotes(const SearchQuery& query) {
    return query.upperYearBound.size() + query.lowerYearBound.size() < 2;
}

// Scans the notes from the highest row down and fills rows from r on; returns the next r.
// Pinned notes are taken in any case, hidden ones like any other.
int AddNoteHits(ProgramState& state, const SearchQuery& query, const SearchListOptions& options,
                int r) {
    const SearchFilter filter(query, kShortestNoteExclusion);
    const RecordTable& notes = state.NoteTable;
    PassingRows passing(notes, false, state.TableCapacity, filter);
    for (int i = state.TableCapacity; i >= 1 && r <= kLastResultRow; --i) {
        if (!notes.IsUsed(i)) {
            continue;
        }
        const RecordRow& note = notes.Row(i);
        const std::string& text = note[kNoteText];
        const bool pinned = IsPinned(note, text);
        const bool matches = r < kNoteHitEnd &&
                             (!options.onlyStarred || ContainsBytes(text, StarMarker)) &&
                             passing.Passes(i);
        if (pinned || matches) {
            FillHitRow(state, r++,
                       {'N', i, note[kNoteNumber], note[kNoteTitle], text,
                        Utf8SafePrefix(text, kNoteExcerptBytes), note[kNoteChanged], pinned});
        }
    }
    return r;
}

// The same for the references; the year bounds apply to every reference taken, pinned or not.
int AddReferenceHits(ProgramState& state, const SearchQuery& query,
                     const SearchListOptions& options, int r) {
    const SearchFilter filter(query, kShortestReferenceExclusion);
    const RecordTable& references = state.ReferenceTable;
    PassingRows passing(references, true, state.TableCapacity, filter);
    for (int i = state.TableCapacity; i >= 1 && r <= kLastResultRow; --i) {
        if (!references.IsUsed(i)) {
            continue;
        }
        const RecordRow& reference = references.Row(i);
        if (!WithinYearBounds(reference[kRefYear], query)) {
            continue;
        }
        const std::string& annotation = reference[kRefAnnotation];
        const bool pinned = IsPinned(reference, annotation);
        const bool matches = r < kReferenceHitEnd &&
                             (!options.onlyStarred || ContainsBytes(annotation, StarMarker)) &&
                             passing.Passes(i);
        if (pinned || matches) {
            FillHitRow(state, r++,
                       {'L', i, reference[kRefId], ReferenceListTitle(state, i), annotation,
                        Utf8SafePrefix(annotation, kReferenceExcerptBytes), reference[kRefChanged],
                        pinned});
        }
    }
    return r;
}

}  // namespace

int SearchResultList(ProgramState& state, std::string_view query,
                     const SearchListOptions& options) {
    if (query.size() <= 1) {
        return 0;
    }
    IndexNextRows(state, state.TableCapacity);
    ClearResultRows(state, 0, kLastResultRow);
    const SearchQuery parsed = ParseSearchQuery(query);
    state.LastSearchQuery = std::string(query);
    state.SearchIndexCursor = state.TableCapacity;

    // Hits fill the list from row 1; row 0 stays empty until the sort places it.
    int r = 1;
    if (SearchesNotes(parsed)) {
        r = AddNoteHits(state, parsed, options, r);
    }
    r = AddReferenceHits(state, parsed, options, r);

    // With more hits (pinned items past the caps) the rows keep their scan order.
    const int hits = r - 1;
    if (hits >= 1 && hits < kReferenceHitEnd) {
        SortResultList(state,
                       options.alphabetical ? ResultOrder::kByTitle : ResultOrder::kByChange);
    }
    return r;
}

}  // namespace tq
