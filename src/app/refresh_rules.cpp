/*
 * Holds the deferred refresh's pure decisions: whether a query searches again, how tall the
 * citation panel is, where the focus goes, and when the autosave is due.
 */
#include "app/refresh_rules.h"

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
    // "ab" never searches, and "Abc" after "abc" does not either, since both sides are lowercased
    // before they are compared.
    return query.size() > 2 && Utf8Lower(query) != Utf8Lower(lastQuery);
}

CitationPanelSize CitationPanelFor(std::string_view citation) {
    // An 89-byte citation gets 110 pixels and an editor spacing of 130; at 90 bytes it gets 150
    // and 170.
    const int height = citation.size() < kShortCitationBytes ? kShortCitationPanelHeight
                                                             : kLongCitationPanelHeight;
    return {height, height + kCitationPanelGap};
}

RefreshFocus ChooseRefreshFocus(const FocusSituation& s) {
    if (s.newNoteMade) {
        return RefreshFocus::kEditor;
    }
    const bool searchWanted =
        s.mainPageShown || s.searchBoxActive || s.focusTarget == FocusControl::kListe;
    const bool searchRuledOut = s.searchBoxHidden || s.newNoteDialogVisible || s.listActive ||
                                s.outlineTabShown || s.editorEmpty;
    if (searchWanted && !searchRuledOut) {
        return RefreshFocus::kSearchBox;
    }
    // Outside the search case, the editor gets the focus only when the content field is the focus
    // target; otherwise the focus stays where it is.
    return s.focusTarget == FocusControl::kFeldInhalt ? RefreshFocus::kEditor
                                                      : RefreshFocus::kUnchanged;
}

bool AutosaveDue(int changeCounter, int autosaveThreshold) {
    // The comparison is strict: with a threshold of 2500, 2500 changes still wait and 2501 save.
    return changeCounter > autosaveThreshold;
}

}  // namespace tq
