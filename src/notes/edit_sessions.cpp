/*
 * Counts edit sessions of the shown record. CountEditSession picks the note or reference table by
 * view mode. CountSessionOfRow skips rows out of range or unused, and raises the count unless
 * InSameEditSession matches the last change with now.
 */
#include "notes/edit_sessions.h"

#include <cstdint>
#include <string>

#include "storage/change_stamp.h"
#include "storage/safe_str_to_int.h"

namespace tq {

namespace {

void CountSessionOfRow(RecordTable& table, int row, int capacity, const QDateTime& now) {
    if (row < 1 || row > capacity || row >= table.RowCount() || !table.IsUsed(row)) {
        return;
    }
    // Columns 6 and 7 are the same in both tables.
    if (InSameEditSession(table.Cell(row, kNoteChanged), now)) {
        return;
    }
    std::string& sessions = table.Cell(row, kNoteEditSessions);
    // A count read as 3 becomes "4". The sum is formed in 64 bits, so adding one cannot overflow.
    sessions = std::to_string(std::int64_t{SafeStrToInt(sessions)} + 1);
}

}  // namespace

void CountEditSession(ProgramState& state, const QDateTime& now) {
    if (state.ViewMode == ViewKind::kNote) {
        CountSessionOfRow(state.NoteTable, state.CurrentNoteRow, state.TableCapacity, now);
    } else if (state.ViewMode == ViewKind::kReference) {
        CountSessionOfRow(state.ReferenceTable, state.CurrentReferenceRow, state.TableCapacity,
                          now);
    }
}

}  // namespace tq
