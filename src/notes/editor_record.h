#pragma once

#include <QDateTime>
#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The record the editor shows: a note ("N") or a reference ("L") and its row.
struct EditorRecord {
    RecordTable* table = nullptr;
    int row = 0;
    bool isReference = false;
};

// The current record, when the editor may write into it: its row lies within the capacity, is
// in use and still holds the key of the shown item. Every writer of the editor text goes through
// this, so typing never lands in row 0, in a free row or in another record.
bool CurrentEditorRecord(ProgramState& state, EditorRecord& record);

// Stores the editor text with the time of change and the caret into the current record and
// renews its search text; the table counts as to be sorted. An empty text is never stored.
// Returns whether anything was stored; then the editor holds nothing uncommitted.
bool CommitRecordText(ProgramState& state, std::string_view text, int caret, const QDateTime& now);

// After a record's text changed: its search text is renewed and its table is to be sorted.
void RecordTextChanged(ProgramState& state, bool isReference, int row);

// Stores the editor text after an insertion: no stamp and no search text, but the table is to
// be saved, so that an insertion with no keystroke after it is not lost.
bool StoreInsertedText(ProgramState& state, std::string_view text);

// The caret position noted in the current record.
bool StoreCaretPosition(ProgramState& state, int caret);

// The current record counts as changed now and is to be saved, without a commit.
bool TouchCurrentRecord(ProgramState& state, const QDateTime& now);

// A key released in the editor: one change more, and the table is to be saved.
void CountEditorKey(ProgramState& state);

// Gives the current note a new title: stores it with the time of change, lets the search find
// it, commits the editor text and marks the notes for saving. False while no note is current.
bool RenameCurrentNote(ProgramState& state, std::string_view newTitle, std::string_view editorText,
                       int caret, const QDateTime& now);

}  // namespace tq
