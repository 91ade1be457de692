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

// Brings the current record up to the editor: the caret is always noted. When the text differs
// from the record's, or an insertion is still unstamped, the text is stored with the time of
// change, an edit session is counted if the previous change lies in another clock hour, the
// search text is renewed and the table counts as to be sorted; an unchanged text changes nothing
// else. An empty text is never stored. Returns whether the record's text was stamped; after any
// commit into a record the editor holds nothing uncommitted.
bool CommitRecordText(ProgramState& state, std::string_view text, int caret, const QDateTime& now);

// After a record's text changed: its search text is renewed and its table is to be sorted.
void RecordTextChanged(RecordState& state, bool isReference, int row);

// Stores the editor text after an insertion: no stamp and no search text, but the table is to
// be saved, so that an insertion with no keystroke after it is not lost. The record is noted as
// unstamped and the editor as holding a change, so that the next commit stamps it. A text equal
// to the record's stores nothing.
bool StoreInsertedText(ProgramState& state, std::string_view text);

// The caret position noted in the current record.
bool StoreCaretPosition(ProgramState& state, int caret);

// The current record counts as changed now and is to be saved, without a commit.
bool TouchCurrentRecord(ProgramState& state, const QDateTime& now);

// The refresh icon: commits the editor text and, only when that changed the record, touches it.
// Returns whether the record changed.
bool RefreshCurrentRecord(ProgramState& state, std::string_view text, int caret,
                          const QDateTime& now);

// A key released in the editor: one change more, and the table is to be saved.
void CountEditorKey(ProgramState& state);

// Gives the current note a new title: stores it with the time of change, lets the search find
// it, commits the editor text and marks the notes for saving. False while no note is current.
bool RenameCurrentNote(ProgramState& state, std::string_view newTitle, std::string_view editorText,
                       int caret, const QDateTime& now);

}  // namespace tq
