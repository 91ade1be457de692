#include "notes/edit_sessions.h"

#include <cstdint>
#include <string>

#include "storage/pascal_strings.h"
#include "storage/safe_str_to_int.h"

namespace tq {

namespace {

void CountSessionOfRow(RecordTable& table, int row, int capacity, const std::string& hour) {
    if (row < 1 || row > capacity || row >= table.RowCount() || !table.IsUsed(row)) {
        return;
    }
    // Columns 6 and 7 are the same in both tables.
    if (Copy(table.Cell(row, kNoteChanged), 5, 6) == hour) {
        return;
    }
    std::string& sessions = table.Cell(row, kNoteEditSessions);
    sessions = std::to_string(std::int64_t{SafeStrToInt(sessions)} + 1);
}

}  // namespace

void CountEditSession(ProgramState& state, const QDateTime& now) {
    // Month, day and hour as in a stamp; the year is left out on purpose.
    const std::string hour = now.toString(QStringLiteral("MMddHH")).toStdString();
    if (state.ViewMode == ViewKind::kNote) {
        CountSessionOfRow(state.NoteTable, state.CurrentNoteRow, state.TableCapacity, hour);
    } else if (state.ViewMode == ViewKind::kReference) {
        CountSessionOfRow(state.ReferenceTable, state.CurrentReferenceRow, state.TableCapacity,
                          hour);
    }
}

}  // namespace tq
