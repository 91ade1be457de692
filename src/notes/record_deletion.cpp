/*
 * Builds the question before a deletion and deletes the record the editor shows by freeing its
 * row, rebuilding that row's search text and clearing every field that names a current item.
 */
#include "notes/record_deletion.h"

#include "notes/editor_record.h"
#include "notes/search_text.h"
#include "storage/record_accessors.h"

namespace tq {

std::string DeleteQuestion(std::string_view shownTitle) {
    std::string question = "Datensatz \"";
    question.append(shownTitle).append("\" (unwideruflich) löschen?");
    return question;
}

bool DeleteCurrentRecord(ProgramState& state) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return false;
    }
    // The release must come first, since the rebuild below reads the row's now emptied cells.
    record.table->ReleaseRow(record.row);
    // A free row's search text is empty, so not even a stale copy of it is found.
    if (record.isReference) {
        BuildReferenceSearchText(state, record.row);
        state.CurrentReferenceRow = 0;
        state.CurrentReferenceId.clear();
    } else {
        BuildNoteSearchText(state, record.row);
        state.CurrentNoteRow = 0;
        state.CurrentNoteNumber.clear();
    }
    MarkModified(state, RecordKindOf(record.isReference));
    state.ViewMode = ViewKind::kNone;
    state.CurrentItemKey.clear();
    state.CurrentItemTitle.clear();
    // Pending edits of the deleted record are dropped, not committed.
    state.EditorTextChanged = false;
    state.CurrentRecordUnstamped = false;
    return true;
}

}  // namespace tq
