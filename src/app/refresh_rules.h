#pragma once

#include <string>
#include <string_view>

#include "storage/shown_item.h"

namespace tq {

// The decisions of the deferred refresh, apart from the widgets that it changes. Lengths count
// bytes of UTF-8 text.

// Typing into the search box searches again only for a query of three bytes or more that differs
// from the last one other than in case.
bool QueryNeedsSearch(std::string_view query, std::string_view lastQuery);

// Pixels the editor keeps free at its top and right in the note view.
inline constexpr int kNoteViewBorderSpacing = 30;

// The panel over the editor that holds a reference's full citation: two lines for a short
// citation, more for a long one; the editor starts below it.
struct CitationPanelSize {
    int height = 0;
    int editorTopSpacing = 0;
};
CitationPanelSize CitationPanelFor(std::string_view citation);

// A short text gets the caret at its end, so the user can write on at once.
inline constexpr int kShortTextCaretPosition = 450;

// Where the focus goes after a refresh.
enum class RefreshFocus { kSearchBox, kEditor, kUnchanged };
struct FocusSituation {
    bool mainPageShown = false;
    bool searchBoxActive = false;
    bool searchBoxHidden = false;
    bool newNoteDialogVisible = false;
    bool listActive = false;
    bool outlineTabShown = false;
    bool editorEmpty = false;
    // The first refresh after a new note was made: the user writes on in the editor.
    bool newNoteMade = false;
    FocusControl focusTarget = FocusControl::kSuchEingabe;
};
RefreshFocus ChooseRefreshFocus(const FocusSituation& situation);

// The autosave waits until more changes than the threshold are unsaved.
bool AutosaveDue(int changeCounter, int autosaveThreshold);

}  // namespace tq
