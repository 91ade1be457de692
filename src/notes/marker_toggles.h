#pragma once

#include <QDateTime>
#include <optional>
#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// On: a blank and the marker at the end. Off: the first occurrence is cut out and the text around
// it joined again; the blank in front of it stays, so every switch off leaves one blank more.
std::string ToggleMarker(std::string_view text, std::string_view marker);

// When a switch stamps the record's time of change.
enum class MarkerStamp { kAlways, kWhenSwitchedOn, kNever };

// Switches the marker in the text of the shown record (only the one the editor may write into)
// and marks its table as to be saved; the search text follows the new text. Whether the marker
// is present now; nothing while no record is shown.
std::optional<bool> ToggleCurrentRecordMarker(ProgramState& state, std::string_view marker,
                                              MarkerStamp stamp, const QDateTime& now);

// The result list's row in its star cell: starred when it was not, and back.
void ToggleListStar(SearchState& state, int listRow);
// The row's sort key: a pinned row sorts first, an unpinned one last until the list is rebuilt.
void ToggleListPin(SearchState& state, int listRow);

// The creation date of the shown record: the box's caption (its edit count) and its text.
struct CreationDateQuestion {
    std::string caption;
    std::string prompt;
    std::string created;
};
std::optional<CreationDateQuestion> CurrentCreationDateQuestion(ProgramState& state);

// Any text is taken as the creation date; the record counts as changed now and is to be saved.
bool SetCurrentCreationText(ProgramState& state, const std::string& created, const QDateTime& now);

}  // namespace tq
