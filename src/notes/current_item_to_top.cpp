#include <algorithm>
#include <string>
#include <utility>

#include "notes/result_list.h"
#include "storage/record_accessors.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr size_t kInsertedExcerptBytes = 1000;

// The key of the current item in the list's key column; nullptr while neither a note nor a
// reference is shown.
const std::string* CurrentItemKey(const NotesViewState& state) {
    if (state.ViewMode == ViewKind::kNote) {
        return &state.CurrentNoteNumber;
    }
    if (state.ViewMode == ViewKind::kReference) {
        return &state.CurrentReferenceId;
    }
    return nullptr;
}

// The last row up to the grid's row count that lists the current item, -1 for none. Kind and
// key together: note 5 and reference 5 are different items.
int FindCurrentItemRow(const ProgramState& state, const std::string& key, int gridRowCount) {
    int found = -1;
    const int last = std::clamp(gridRowCount, 0, kLastResultRow);
    for (int row = 0; row <= last; ++row) {
        if (state.ResultList.Cell(row, kListKind) == ListKindLetter(state.ViewMode) &&
            state.ResultList.Cell(row, kListKey) == key) {
            found = row;
        }
    }
    return found;
}

// Rows 0..row-1 move down by one, whole, and row `row` becomes row 0.
void MoveRowToTop(RecordTable& list, int row) {
    for (; row > 0; --row) {
        std::swap(list.Row(row), list.Row(row - 1));
    }
}

void FillCurrentItemRow(ProgramState& state, std::string_view noteTitle) {
    RecordRow& cells = state.ResultList.Row(0);
    cells[kListKind] = ListKindLetter(state.ViewMode);
    if (state.ViewMode == ViewKind::kReference) {
        const int referenceRow = FindReferenceRowById(state, state.CurrentReferenceId);
        cells[kListKey] = state.CurrentReferenceId;
        cells[kListTitle] = ReferenceListTitle(state, referenceRow);
        cells[kListExcerptSource] = DropLastWord(Utf8SafePrefix(
            state.ReferenceTable.Cell(referenceRow, kRefAnnotation), kInsertedExcerptBytes));
    } else {
        cells[kListKey] = state.CurrentNoteNumber;
        cells[kListTitle] = noteTitle;
    }
}

}  // namespace

int BringCurrentItemToTop(ProgramState& state, std::string_view title, int gridRowCount) {
    const std::string* key = CurrentItemKey(state);
    if (key == nullptr) {
        return gridRowCount;
    }
    const int found = FindCurrentItemRow(state, *key, gridRowCount);
    if (found >= 0) {
        MoveRowToTop(state.ResultList, found);
        return gridRowCount;
    }
    // Everything moves down one row; the list's last row falls off and becomes the new row 0.
    MoveRowToTop(state.ResultList, kLastResultRow);
    ClearResultRows(state, 0, 0);
    FillCurrentItemRow(state, title);
    return std::min(gridRowCount + 1, kResultListRows);
}

}  // namespace tq
