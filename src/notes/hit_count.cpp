#include <string>
#include <string_view>

#include "notes/result_list.h"
#include "storage/record_accessors.h"
#include "storage/shown_item.h"

namespace tq {

namespace {

// The caps of the fillers lie at 500; a count near them only says that the list is full.
constexpr int kCapCount = 500;
constexpr int kCapMargin = 2;

int CountListedRowsOfKind(const SearchState& state, ViewKind kind) {
    const std::string_view letter = ListKindLetter(kind);
    int count = 0;
    for (int row = 0; row <= kLastCountedResultRow; ++row) {
        count += state.ResultList.Cell(row, kListKind) == letter ? 1 : 0;
    }
    return count;
}

}  // namespace

int CountListedNotes(ProgramState& state, bool searchBoxEmpty) {
    return searchBoxEmpty ? CountUsedRows(state, RecordKind::kNote)
                          : CountListedRowsOfKind(state, ViewKind::kNote);
}

int CountListedReferences(ProgramState& state, bool searchBoxEmpty) {
    return searchBoxEmpty ? CountUsedRows(state, RecordKind::kReference)
                          : CountListedRowsOfKind(state, ViewKind::kReference);
}

std::string HitCountText(int count) {
    if (count >= kCapCount - kCapMargin && count <= kCapCount + kCapMargin) {
        return "> " + std::to_string(kCapCount);
    }
    std::string text = std::to_string(count);
    // One dot before the last three digits, also for counts of a million and more.
    if (text.size() > 3) {
        text.insert(text.size() - 3, 1, '.');
    }
    return text;
}

std::string HitCountLabelOf(int count) {
    return HitCountText(count) + " Notizen";
}

std::string HitCountLabel(ProgramState& state, bool searchBoxEmpty) {
    return HitCountLabelOf(searchBoxEmpty ? CountUsedRecords(state)
                                          : CountListedNotes(state, false) +
                                                CountListedReferences(state, false));
}

}  // namespace tq
