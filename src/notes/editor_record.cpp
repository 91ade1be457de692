#include "notes/editor_record.h"

#include <algorithm>
#include <utility>

#include "notes/edit_sessions.h"
#include "notes/search_text.h"
#include "storage/change_stamp.h"
#include "storage/record_accessors.h"

namespace tq {

namespace {

// For a cell that the search text is made of but whose change does not rebuild it: a reference's
// caret and change stamp.
void SetCellKeepingSearchText(RecordState& state, const EditorRecord& record, int column,
                              std::string value) {
    std::string& cell = record.table->Cell(record.row, column);
    if (cell != value) {
        KeepSearchTextBeforeChange(state, record.isReference, record.row, column);
        cell = std::move(value);
    }
}

}  // namespace

bool CurrentEditorRecord(ProgramState& state, EditorRecord& record) {
    const bool isReference = state.ViewMode == ViewKind::kReference;
    if (!isReference && state.ViewMode != ViewKind::kNote) {
        return false;
    }
    RecordTable& table = isReference ? state.ReferenceTable : state.NoteTable;
    const int row = isReference ? state.CurrentReferenceRow : state.CurrentNoteRow;
    if (row < 1 || row > state.TableCapacity || row >= table.RowCount()) {
        return false;
    }
    const std::string& key = table.Cell(row, 1);
    if (key.empty() || key != state.CurrentItemKey) {
        return false;
    }
    record = {&table, row, isReference};
    return true;
}

bool CommitRecordText(ProgramState& state, std::string_view text, int caret, const QDateTime& now) {
    EditorRecord record;
    if (text.empty() || !CurrentEditorRecord(state, record)) {
        return false;
    }
    RecordTable& table = *record.table;
    SetCellKeepingSearchText(state, record, kNoteCaret, std::to_string(caret));
    state.EditorTextChanged = false;
    std::string& stored = table.Cell(record.row, kNoteText);
    if (stored == text && !state.CurrentRecordUnstamped) {
        // Only shown, walked through or refused: the record keeps its date, its sessions and
        // its place among the recent items.
        return false;
    }
    // Counted against the previous stamp, so the later commits of this hour count no more.
    CountEditSession(state, now);
    stored = text;
    table.Cell(record.row, kNoteChanged) = ChangeStamp(now);
    state.CurrentRecordUnstamped = false;
    RecordTextChanged(state, record.isReference, record.row);
    return true;
}

void RecordTextChanged(RecordState& state, bool isReference, int row) {
    if (isReference) {
        BuildReferenceSearchText(state, row);
        state.LowestChangedReferenceRow = std::min(state.LowestChangedReferenceRow, row);
        state.ReferencesNeedSort = true;
    } else {
        BuildNoteSearchText(state, row);
        state.LowestChangedNoteRow = std::min(state.LowestChangedNoteRow, row);
        state.NotesNeedSort = true;
    }
}

bool StoreInsertedText(ProgramState& state, std::string_view text) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return false;
    }
    std::string& stored = record.table->Cell(record.row, kNoteText);
    if (stored == text) {
        return false;
    }
    KeepSearchTextBeforeChange(state, record.isReference, record.row, kNoteText);
    stored = text;
    // The editor now shows what the record holds; only these flags tell the next commit that
    // the record still needs its stamp.
    state.CurrentRecordUnstamped = true;
    state.EditorTextChanged = true;
    MarkModified(state, RecordKindOf(record.isReference));
    return true;
}

bool StoreCaretPosition(ProgramState& state, int caret) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return false;
    }
    SetCellKeepingSearchText(state, record, kNoteCaret, std::to_string(caret));
    return true;
}

bool TouchCurrentRecord(ProgramState& state, const QDateTime& now) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return false;
    }
    SetCellKeepingSearchText(state, record, kNoteChanged, ChangeStamp(now));
    MarkModified(state, RecordKindOf(record.isReference));
    return true;
}

bool RefreshCurrentRecord(ProgramState& state, std::string_view text, int caret,
                          const QDateTime& now) {
    if (!CommitRecordText(state, text, caret, now)) {
        return false;
    }
    return TouchCurrentRecord(state, now);
}

void CountEditorKey(ProgramState& state) {
    ++state.ChangeCounter;
    state.EditorTextChanged = true;
    if (state.ViewMode == ViewKind::kReference) {
        state.ReferencesModified = true;
    } else {
        state.NotesModified = true;
    }
}

bool RenameCurrentNote(ProgramState& state, std::string_view newTitle, std::string_view editorText,
                       int caret, const QDateTime& now) {
    EditorRecord record;
    if (newTitle.empty() || state.ViewMode != ViewKind::kNote ||
        !CurrentEditorRecord(state, record)) {
        return false;
    }
    RecordTable& notes = *record.table;
    // The search finds the new title in lower case at once, and the old one until the search
    // text is built anew.
    KeepSearchTextBeforeChange(state, false, record.row, kNoteTitle);
    notes.Cell(record.row, kNoteTitle) = newTitle;
    AppendToSearchText(state, false, record.row, newTitle);
    notes.Cell(record.row, kNoteChanged) = ChangeStamp(now);
    CommitRecordText(state, editorText, caret, now);
    MarkModified(state, RecordKind::kNote);
    state.CurrentItemTitle = newTitle;
    return true;
}

}  // namespace tq
