#include <algorithm>

#include "app/busy_cursor.h"
#include "app/slow_system.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/reference_fields.h"
#include "storage/session_lock.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// Room for the start and end tags of one element and its line break.
constexpr size_t kElementOverhead = 32;

size_t EstimatedSize(const ProgramState& state, int lastRow) {
    size_t size = 256;
    for (int row = 1; row <= lastRow; ++row) {
        if (!state.ReferenceTable.IsUsed(row)) {
            continue;
        }
        size += 2 * kElementOverhead;
        for (const ReferenceField& field : kReferenceFields) {
            size += state.ReferenceTable.Cell(row, field.column).size() + kElementOverhead;
        }
    }
    return size;
}

void AppendRecord(std::string& out, const RecordRow& record) {
    out += "\r\n<Quelle>\r\n";
    for (const ReferenceField& field : kReferenceFields) {
        const std::string& cell = record[static_cast<size_t>(field.column)];
        if (field.column == kRefType && cell.empty()) {
            AppendElementLine(out, field.tag, kDefaultReferenceType);
        } else if (field.column == kRefId || !cell.empty()) {
            AppendElementLine(out, field.tag, cell);
        }
    }
    out += "</Quelle>\r\n";
}

constexpr int kReferenceWriteAttempts = 3;

}  // namespace

std::string FieldElement(const ProgramState& state, int row, int column, std::string_view tag) {
    const std::string& cell = state.ReferenceTable.Cell(row, column);
    if (cell.empty()) {
        return {};
    }
    std::string line;
    AppendElementLine(line, tag, cell);
    line.resize(line.size() - 2);  // without the line break
    return line;
}

std::string ReferenceDatabaseBytes(ProgramState& state) {
    const int recordCount = CountUsedRows(state, "literatur");
    const int lastRow = std::min(state.TableCapacity, state.ReferenceTable.RowCount() - 1);
    std::string out;
    out.reserve(EstimatedSize(state, lastRow));
    out += DatabaseHeader(recordCount, "Daten");
    for (int row = 1; row <= lastRow; ++row) {
        if (state.ReferenceTable.IsUsed(row)) {
            AppendRecord(out, state.ReferenceTable.Row(row));
        }
    }
    out += DatabaseFooter("Daten");
    return out;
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
    const std::string bytes = ReferenceDatabaseBytes(state);
    const std::string path = state.ReferenceFilePath();
    RetryWithSlowSystemPauses(seams, kReferenceWriteAttempts,
                              [&] { WriteFileAtomically(path, bytes); });
    state.ReferencesNeedSort = true;
    state.ReferencesModified = false;
    return true;
}

}  // namespace tq
