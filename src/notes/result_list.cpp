/*
 * Keeps the result list, where a row is in use while its kind cell is set: rows are cleared, taken
 * into the editor, sorted by title or by change stamp, and the shown grid is trimmed of trailing
 * rows without a title.
 */
#include "notes/result_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "storage/record_accessors.h"
#include "storage/utf8.h"

namespace tq {

bool ResultRowInUse(const SearchState& state, int row) {
    return !state.ResultList.Cell(row, kListKind).empty();
}

void ClearResultRows(SearchState& state, int first, int last) {
    // Both bounds are clamped to 0..kLastResultRow, so callers may pass a wider range.
    first = std::max(first, 0);
    last = std::min(last, kLastResultRow);
    for (int row = first; row <= last; ++row) {
        for (std::string& cell : state.ResultList.Row(row)) {
            cell.clear();
        }
    }
}

std::optional<std::string> TakeResultRow(ProgramState& state, int row) {
    if (row < 0 || row >= kResultListRows) {
        return std::nullopt;
    }
    const std::string& kind = state.ResultList.Cell(row, kListKind);
    // A note returns its key for the caller to open; a reference sets the current id itself and
    // returns nullopt, as does an empty kind.
    if (kind == "N") {
        state.ViewMode = ViewKind::kNote;
        return state.ResultList.Cell(row, kListKey);
    }
    if (kind == "L") {
        state.ViewMode = ViewKind::kReference;
        state.CurrentReferenceId = state.ResultList.Cell(row, kListKey);
    }
    return std::nullopt;
}

std::string ReferenceListTitle(const RecordState& state, int referenceRow) {
    return ReferenceHeading(state.ReferenceTable, referenceRow);
}

bool SortResultList(SearchState& state, ResultOrder order) {
    int inUse = 0;
    for (int row = 0; row <= kLastCountedResultRow; ++row) {
        inUse += ResultRowInUse(state, row) ? 1 : 0;
    }
    // The sort takes in the one empty row the fillers leave, so it ends up last.
    const int last = std::min(inUse, kLastResultRow);
    const bool alphabetical = order == ResultOrder::kByTitle;

    // Selection sort on keys computed once; among equal keys the first row met wins.
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(last) + 1);
    for (int row = 0; row <= last; ++row) {
        const RecordRow& cells = state.ResultList.Row(row);
        keys.push_back(alphabetical ? Utf8Lower(cells[kListTitle]) : cells[kListSortKey]);
    }
    // Alphabetical: an empty title goes after every other one.
    const auto before = [alphabetical](const std::string& a, const std::string& b) {
        if (alphabetical) {
            if (a.empty() || b.empty()) {
                return !a.empty() && b.empty();
            }
            return a < b;
        }
        // Otherwise larger keys come first, and an empty key, the smallest string, sinks to the
        // end.
        return a > b;
    };
    for (int k = 0; k < last; ++k) {
        int chosen = k;
        for (int row = k + 1; row <= last; ++row) {
            if (before(keys[static_cast<size_t>(row)], keys[static_cast<size_t>(chosen)])) {
                chosen = row;
            }
        }
        if (chosen != k) {
            std::swap(keys[static_cast<size_t>(k)], keys[static_cast<size_t>(chosen)]);
            // Keys and rows swap together, so keys[k] keeps describing row k.
            std::swap(state.ResultList.Row(k), state.ResultList.Row(chosen));
        }
    }
    return true;
}

int TrimEmptyTrailingGridRows(const SearchState& state, int gridRowCount) {
    // A grid row beyond the list has nothing to show.
    const auto titleEmpty = [&state](int row) {
        return row > kLastResultRow || state.ResultList.Cell(row, kListTitle).empty();
    };
    // Stops at 1, so the grid keeps at least one row even when every title is empty; a count of 1
    // or less comes back unchanged.
    while (gridRowCount > 1 && titleEmpty(gridRowCount - 1)) {
        --gridRowCount;
    }
    return gridRowCount;
}

}  // namespace tq
