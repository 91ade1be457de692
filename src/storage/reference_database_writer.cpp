/*
 * Turns the reference table into the text of the references database and saves it. AppendRecord
 * renders one "<Quelle>" record with CRLF line breaks. WriteReferencePieces passes AppendRecord,
 * the used-record count and the last row to WriteDatabasePieces, under "Daten". The pieces are
 * either collected into one string (ReferenceDatabaseBytes) or written through WriteFileAtomically
 * (SaveReferenceDatabase). Saving checks the session lock, writes the file, then stores the new
 * signature.
 */
#include <algorithm>

#include "base/busy_cursor.h"
#include "base/slow_system.h"
#include "storage/outside_change_guard.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/reference_fields.h"
#include "storage/session_lock.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// Tags and line breaks of a record with every field.
constexpr size_t kRecordTagBytes = 640;

// Elements follow the order of kReferenceFields, one element line each, and each record is
// preceded by a blank line.
void AppendRecord(std::string& out, const RecordRow& record) {
    out += "\r\n<Quelle>\r\n";
    for (const ReferenceField& field : kReferenceFields) {
        const std::string& cell = record[static_cast<size_t>(field.column)];
        // An empty type is written as kDefaultReferenceType, so every written record names a type.
        if (field.column == kRefType && cell.empty()) {
            AppendElementLine(out, field.tag, kDefaultReferenceType);
        } else if (field.column == kRefId || !cell.empty()) {
            // Id is written even when empty; any other empty field is left out, so a record
            // without a year has no "<Jahr>" line.
            AppendElementLine(out, field.tag, cell);
        }
    }
    out += "</Quelle>\r\n";
}

constexpr int kReferenceWriteAttempts = 3;

}  // namespace

std::string FieldElement(const RecordState& state, int row, int column, std::string_view tag) {
    const std::string& cell = state.ReferenceTable.Cell(row, column);
    if (cell.empty()) {
        return {};
    }
    std::string line;
    AppendElementLine(line, tag, cell);
    // Drops the two-byte line break that AppendElementLine ends with, so the element can stand
    // inside another line.
    line.resize(line.size() - 2);  // without the line break
    return line;
}

namespace {

void WriteReferencePieces(RecordState& state, const PieceWriter& write) {
    const int recordCount = CountUsedRows(state, RecordKind::kReference);
    // Rows past TableCapacity are not written, even when the table holds more.
    const int lastRow = std::min(state.TableCapacity, state.ReferenceTable.RowCount() - 1);
    WriteDatabasePieces(write, state.ReferenceTable, lastRow, recordCount, "Daten", kRecordTagBytes,
                        AppendRecord);
}

}  // namespace

std::string ReferenceDatabaseBytes(RecordState& state) {
    std::string bytes;
    // The pieces are appended in the order WriteReferencePieces produces them.
    WriteReferencePieces(state, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

bool SaveReferenceDatabase(ProgramState& state, Seams& seams,
                           const std::function<void()>& exportBibTeXFirst) {
    const BusyCursor hourglass(seams);
    if (!CheckSessionLock(seams, {state.DataFolder, state.ComputerId})) {
        return true;  // the program is ending; nothing may be written
    }
    if (exportBibTeXFirst) {
        exportBibTeXFirst();
    }
    const std::string path = state.ReferenceFilePath();
    ConfirmOverwriteIfChangedOutside(seams, path, state.ReferenceFileSignature);
    // Up to kReferenceWriteAttempts tries, with slow-system pauses between them; each try rebuilds
    // the whole file from the table.
    RetryWithSlowSystemPauses(seams, kReferenceWriteAttempts, [&] {
        WriteFileAtomically(
            path, [&state](const PieceWriter& write) { WriteReferencePieces(state, write); });
    });
    // Taken after the write, so the stored signature matches the file as this save left it.
    state.ReferenceFileSignature = SignatureOf(path);
    state.ReferencesNeedSort = true;
    state.ReferencesModified = false;
    return true;
}

}  // namespace tq
