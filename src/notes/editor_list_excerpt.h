#pragma once

#include <QStringView>

#include "storage/program_state.h"

namespace tq {

// How many characters of the editor text the list's excerpt follows while the user types.
inline constexpr int kEditorExcerptLength = 80;

// After typing near the start of the shown item, the selected list row's excerpt becomes the
// first characters of the editor text, line breaks as blanks. Nothing when the caret stands
// beyond them, when the row names another item, or when the excerpt already begins with them.
// Returns whether the row changed.
bool FollowEditorWithListExcerpt(ProgramState& state, int selectedRow, int caret,
                                 QStringView editorText);

}  // namespace tq
