/*
 * Copies the editor text's start, newlines turned into blanks, into the selected result row's
 * excerpt cell. It does so only when that row lists the shown item and the caret lies within that
 * start. Returns whether the cell changed.
 */
#include "notes/editor_list_excerpt.h"

#include <QString>
#include <string>

namespace tq {

bool FollowEditorWithListExcerpt(ProgramState& state, int selectedRow, int caret,
                                 QStringView editorText) {
    if (caret > kEditorExcerptLength || selectedRow < 0 || selectedRow >= kResultListRows) {
        return false;
    }
    RecordTable& list = state.ResultList;
    const std::string& kind = list.Cell(selectedRow, kListKind);
    const std::string& key = list.Cell(selectedRow, kListKey);
    if ((kind == "L" && key != state.CurrentReferenceId) ||
        (kind == "N" && key != state.CurrentNoteNumber) || kind.empty()) {
        return false;
    }
    QString start = editorText.left(kEditorExcerptLength).toString();
    start.replace(u'\n', u' ');
    const std::string excerpt = start.toStdString();
    std::string& cell = list.Cell(selectedRow, kListExcerptSource);
    // A cell already beginning with the excerpt is left alone, longer text included.
    if (cell.starts_with(excerpt)) {
        return false;
    }
    cell = excerpt;
    return true;
}

}  // namespace tq
