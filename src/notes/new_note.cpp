/*
 * Creates a note from a typed title and fits it into the table. CreateNote checks the title,
 * builds any link to the shown item before a row changes, and fills a free row. After the link is
 * in place, FinishNewNote marks the notes as modified, sorts them by stamp and finds the rows
 * again. It must follow CreateNote, because the row the new note was given is no longer valid
 * after the sort.
 */
#include "notes/new_note.h"

#include <algorithm>

#include "notes/editor_record.h"
#include "notes/link_formats.h"
#include "storage/change_stamp.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/stamp_sort.h"
#include "storage/utf8.h"

namespace tq {

std::string LinkToShownItem(ProgramState& state) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return {};
    }
    return record.isReference ? ReferenceLink(state, record.row) : NoteLink(state, record.row);
}

bool NoteTitleTaken(const RecordState& state, std::string_view title, int exceptRow) {
    const std::string lowerTitle = Utf8Lower(TrimView(title));
    const RecordTable& notes = state.NoteTable;
    // Rows run from 1 up to the smaller of the capacity and the last row of the table, so row 0 is
    // never compared.
    const int last = std::min(state.TableCapacity, notes.RowCount() - 1);
    // One buffer for every title, so the scan allocates nothing per row.
    std::string lowerCandidate;
    for (int row = 1; row <= last; ++row) {
        const std::string_view candidate = TrimView(notes.Cell(row, kNoteTitle));
        // Rows with a blank title never match, and the excepted row is skipped, so a note being
        // renamed does not clash with itself.
        if (candidate.empty() || row == exceptRow) {
            continue;
        }
        lowerCandidate.clear();
        AppendUtf8Lower(lowerCandidate, candidate);
        if (lowerCandidate == lowerTitle) {
            return true;
        }
    }
    return false;
}

NewNote CreateNote(ProgramState& state, Seams& seams, std::string_view typedTitle, bool withLink,
                   const QDateTime& now) {
    NewNote note;
    // The notes file keeps titles trimmed; a blank more must neither make a second title nor
    // a title of nothing.
    const std::string_view title = TrimView(typedTitle);
    if (title.empty()) {
        return note;
    }
    // With the default exceptRow of 0, every titled row counts as a clash.
    if (NoteTitleTaken(state, title)) {
        seams.ShowMessageBubble(kDuplicateNoteTitleMessage);
        note.outcome = NewNote::Outcome::kDuplicateTitle;
        return note;
    }
    // Both links are made before any row changes.
    const std::string linkToShown = withLink ? LinkToShownItem(state) : std::string();

    note.outcome = NewNote::Outcome::kCreated;
    state.ChangeCounter += 100;
    AllocateNextId(state, RecordKind::kNote);
    // The new number is the highest id after allocation. If that was 41, the note becomes "42".
    note.number = std::to_string(GetMaxId(state, RecordKind::kNote));
    note.row = FirstFreeRow(state, RecordKind::kNote);
    RecordTable& notes = state.NoteTable;
    const std::string stamp = ChangeStamp(now);
    notes.Cell(note.row, kNoteNumber) = note.number;
    notes.Cell(note.row, kNoteChanged) = stamp;
    notes.Cell(note.row, kNoteCreated) = stamp;
    notes.Cell(note.row, kNoteTitle) = title;
    if (!linkToShown.empty()) {
        // The trailing blank separates the link from whatever is typed after it.
        notes.Cell(note.row, kNoteText) = linkToShown + " ";
        note.linkForShownItem = ' ' + NoteLink(state, note.row);
        note.linkForShownItem += ' ';
    }
    ++state.NoteCount;
    RecordTextChanged(state, false, note.row);
    return note;
}

int FinishNewNote(ProgramState& state, const NewNote& note) {
    state.NotesModified = true;
    // Sorting starts at the lowest changed row, so rows above it keep their places.
    SortTableByStamp(state, RecordKind::kNote, state.LowestChangedNoteRow);
    // The sort moves rows; the editor's guard would otherwise refuse the shown note's row.
    if (state.ViewMode == ViewKind::kNote && !state.CurrentItemKey.empty()) {
        // The shown note is found again by its key, because the sort may have moved it. If it is
        // not found, the old row stays.
        const int shownRow = FindNoteRowByNumber(state, state.CurrentItemKey);
        if (shownRow > 0) {
            state.CurrentNoteRow = shownRow;
        }
    }
    // The row is looked up by number, because note.row may be stale after the sort.
    return FindNoteRowByNumber(state, note.number);
}

}  // namespace tq
