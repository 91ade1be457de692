#include "notes/note_view.h"

#include "notes/backlinks.h"
#include "notes/time_texts.h"
#include "storage/record_accessors.h"
#include "storage/words.h"

namespace tq {

namespace {

// The row, key, title and a valid edit-session count of the current note; its back links are
// the caller's.
void TakeNoteRow(ProgramState& state, int row) {
    // An unstamped insertion belongs to the record shown so far.
    state.CurrentRecordUnstamped = false;
    state.ViewMode = ViewKind::kNote;
    state.CurrentNoteRow = row;
    if (row == 0) {
        // No such note: the view is empty, and nothing may be written.
        state.CurrentItemKey.clear();
        state.CurrentItemTitle.clear();
        return;
    }
    RecordTable& notes = state.NoteTable;
    state.CurrentItemKey = notes.Cell(row, kNoteNumber);
    state.CurrentItemTitle = notes.Cell(row, kNoteTitle);
    std::string& sessions = notes.Cell(row, kNoteEditSessions);
    sessions = ValidEditSessions(sessions);
}

}  // namespace

bool MakeNoteCurrent(ProgramState& state, std::string_view title) {
    if (title.empty()) {
        return false;
    }
    TakeNoteRow(state, FindNoteRowByTitle(state, title));
    // No note leaves an empty key, and with it an empty back-link table.
    CollectNoteBacklinks(state, state.CurrentItemKey);
    return true;
}

bool MakeNoteCurrentByNumber(ProgramState& state, std::string_view number,
                             const NoteLinkIndex* index) {
    if (number.empty()) {
        return false;
    }
    TakeNoteRow(state, FindNoteCollectingBacklinks(state, number, index));
    return true;
}

std::string ChangedDateLabel(std::string_view changeStamp, const QDateTime& now) {
    return FormatStampAsDate(changeStamp) + " (" + RelativeTimeOfDateText(changeStamp, now) + ")";
}

std::string CreatedDateLabel(std::string_view created, std::string_view editSessions,
                             bool wideEditor) {
    const std::string date = FormatKnownDate(created);
    const std::string sessions = ValidEditSessions(editSessions);
    if (sessions == "1" || !wideEditor) {
        return date;
    }
    if (date.empty()) {
        return sessions + " Bearbeitungen";
    }
    return sessions + " Bearbeitungen seit " + date;
}

std::string ValidEditSessions(std::string_view editSessions) {
    if (editSessions.empty() || editSessions.size() > 4) {
        return "1";
    }
    return std::string(editSessions);
}

}  // namespace tq
