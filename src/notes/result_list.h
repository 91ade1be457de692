#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

struct RecentItemsRead;

// The result list: the rows of state.ResultList that the grid `Liste` shows, one grid row per
// list row. The grid's row count is kept by the grid; the functions here take and return it.

inline constexpr int kLastResultRow = kResultListRows - 1;
// The sort and the hit count look at rows 0 to this one.
inline constexpr int kLastCountedResultRow = 500;

bool ResultRowInUse(const SearchState& state, int row);
// Empties every cell of rows first..last, both included (clamped to the list).
void ClearResultRows(SearchState& state, int first, int last);

// Takes the item of a result row: a note's number to show, or a reference id made current with
// the reference view. A row not in use changes nothing.
std::optional<std::string> TakeResultRow(ProgramState& state, int row);

// "label (year) title" of a reference row: first-author label, year and title.
std::string ReferenceListTitle(const RecordState& state, int referenceRow);

// The recent items, pinned ones first, newest change first; sets RecentThreshold on the first
// call of a run, and NoteCount and ReferenceCount as CountUsedRecords does. Returns n, the number
// of rows filled (rows 0..n-1). Never writes past the list's last row, however many items are
// pinned.
int ListRecentItems(ProgramState& state, bool onlyStarred);
// The same from what ReadRecentItems read of the records as they are now.
int ListRecentItems(ProgramState& state, bool onlyStarred, const RecentItemsRead& read);

enum class ResultOrder {
    kByChange,  // pinned first, then newest change first
    kByTitle,   // by lower-cased title, byte-wise, empty titles last
};
// Sorts the rows in use and the one empty row after them.
bool SortResultList(SearchState& state, ResultOrder order);

// Moves the current item (ViewMode with CurrentNoteNumber or CurrentReferenceId) to row 0, or
// inserts it there when it is not among the grid's rows; `title` is the list title of a note.
// Returns the grid's new row count, never more than the list's rows.
int BringCurrentItemToTop(ProgramState& state, std::string_view title, int gridRowCount);

// The grid row count after dropping trailing rows whose title is empty (at least one row stays).
int TrimEmptyTrailingGridRows(const SearchState& state, int gridRowCount);

// Items of kind "N" or "L" that the list counts: all used rows of the table while the search
// box is empty, else the listed rows of that kind.
int CountListedNotes(ProgramState& state, bool searchBoxEmpty);
int CountListedReferences(ProgramState& state, bool searchBoxEmpty);
// "> 500" near the caps, "1.234" with a thousands dot, else the plain count.
std::string HitCountText(int count);
// What `LabelTrefferzahl` shows: the count of both kinds + " Notizen".
std::string HitCountLabel(ProgramState& state, bool searchBoxEmpty);
// The same for a count already made.
std::string HitCountLabelOf(int count);

}  // namespace tq
