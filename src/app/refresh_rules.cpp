#include "app/refresh_rules.h"

#include "notes/markers.h"
#include "notes/result_list.h"
#include "storage/substring_search.h"
#include "storage/utf8.h"

namespace tq {

namespace {

// Citations shorter than this fit the short panel.
constexpr size_t kShortCitationBytes = 90;
constexpr int kShortCitationPanelHeight = 110;
constexpr int kLongCitationPanelHeight = 150;
constexpr int kCitationPanelGap = 20;

}  // namespace

bool QueryNeedsSearch(std::string_view query, std::string_view lastQuery) {
    return query.size() > 2 && Utf8Lower(query) != Utf8Lower(lastQuery);
}

std::optional<std::string> TakeResultRow(ProgramState& state, int row) {
    if (row < 0 || row >= kResultListRows) {
        return std::nullopt;
    }
    const std::string& kind = state.ResultList.Cell(row, kListKind);
    if (kind == "N") {
        state.ViewMode.assign(1, 'N');
        return state.ResultList.Cell(row, kListTitle);
    }
    if (kind == "L") {
        state.ViewMode.assign(1, 'L');
        state.CurrentReferenceId = state.ResultList.Cell(row, kListKey);
    }
    return std::nullopt;
}

CitationPanelSize CitationPanelFor(std::string_view citation) {
    const int height = citation.size() < kShortCitationBytes ? kShortCitationPanelHeight
                                                             : kLongCitationPanelHeight;
    return {height, height + kCitationPanelGap};
}

TextMarkers MarkersOf(std::string_view text) {
    return {ContainsBytes(text, PinMarker), ContainsBytes(text, LockMarker),
            ContainsBytes(text, StarMarker), ContainsBytes(text, NoWrapMarker)};
}

std::string KeywordsFoundIn(std::string_view text, const std::vector<std::string>& keywords) {
    std::string found;
    if (keywords.empty()) {
        return found;
    }
    const std::string lowerText = Utf8Lower(text);
    for (const std::string& keyword : keywords) {
        if (ContainsBytes(lowerText, Utf8Lower(keyword))) {
            found += keyword;
            found += ' ';
        }
    }
    return found;
}

RefreshFocus ChooseRefreshFocus(const FocusSituation& s) {
    const bool searchWanted = s.mainPageShown || s.searchBoxActive || s.focusTarget == "Liste";
    const bool searchRuledOut = s.searchBoxHidden || s.newNoteDialogVisible || s.listActive ||
                                s.outlineTabShown || s.editorEmpty;
    if (searchWanted && !searchRuledOut) {
        return RefreshFocus::kSearchBox;
    }
    return s.focusTarget == "FeldInhalt" ? RefreshFocus::kEditor : RefreshFocus::kUnchanged;
}

bool AutosaveDue(int changeCounter, int autosaveThreshold) {
    return changeCounter > autosaveThreshold;
}

}  // namespace tq
