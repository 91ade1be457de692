#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq {

// The decisions of the deferred refresh, apart from the widgets that it changes. Lengths count
// bytes of UTF-8 text.

// Typing into the search box searches again only for a query of three bytes or more that differs
// from the last one other than in case.
bool QueryNeedsSearch(std::string_view query, std::string_view lastQuery);

// Takes the item of a result row: a note's title to show, or a reference id made current with
// the reference view. A row not in use changes nothing.
std::optional<std::string> TakeResultRow(ProgramState& state, int row);

// Pixels the editor keeps free at its top and right in the note view.
inline constexpr int kNoteViewBorderSpacing = 30;

// The panel over the editor that holds a reference's full citation: two lines for a short
// citation, more for a long one; the editor starts below it.
struct CitationPanelSize {
    int height = 0;
    int editorTopSpacing = 0;
};
CitationPanelSize CitationPanelFor(std::string_view citation);

// What the markers in a text switch on.
struct TextMarkers {
    bool pinned = false;
    bool locked = false;
    bool starred = false;
    bool noWordWrap = false;
};
TextMarkers MarkersOf(std::string_view text);

// The keywords of the list found in the text, ignoring case, in list order, each followed by a
// blank; empty when none occurs.
std::string KeywordsFoundIn(std::string_view text, const std::vector<std::string>& keywords);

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
    FocusControl focusTarget = FocusControl::kSuchEingabe;
};
RefreshFocus ChooseRefreshFocus(const FocusSituation& situation);

// The autosave waits until more changes than the threshold are unsaved.
bool AutosaveDue(int changeCounter, int autosaveThreshold);

}  // namespace tq
