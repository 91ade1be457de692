#include <algorithm>
#include <vector>

#include "storage/line_cursor.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/reference_fields.h"
#include "storage/text_file.h"
#include "storage/utf8.h"

namespace tq {

namespace {

constexpr int kScannedColumns = kReferenceColumns + 1;

// The column an element's values go to; 0 for elements that are read but not kept.
int ColumnOfTag(std::string_view tag) {
    for (const ReferenceField& field : kReferenceFields) {
        if (field.tag == tag) {
            return field.column;
        }
    }
    return 0;
}

// The text between the "<" that begins the line and the first ">"; empty without a ">".
std::string_view TagOfLine(std::string_view line) {
    const size_t greaterThan = line.find('>');
    return greaterThan == std::string_view::npos ? std::string_view()
                                                 : line.substr(1, greaterThan - 1);
}

// Hands out the row for record n, counted from 1. The rows it hands out stay valid until it is
// asked for the next one.
using RowForRecord = std::function<RecordRow&(int)>;

// Reads every record of the bytes; returns whether the file's closing "</Daten>" was seen.
bool ScanReferenceRecords(Seams& seams, std::string_view bytes, const RowForRecord& rowFor,
                          int& recordCount) {
    bool complete = false;
    RecordRow* row = nullptr;
    int column = 0;
    bool legacyMarker = false;  // the old "<Tag>" element: a marker in the annotation
    LineCursor lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        if (line == "</Daten>") {
            complete = true;
        }
        const bool elementLine = line.starts_with('<');
        if (elementLine) {
            const std::string_view tag = TagOfLine(line);
            column = ColumnOfTag(tag);
            legacyMarker = tag == "Tag";
        }
        if (line.starts_with("<version>")) {
            WarnIfNewerVersion(seams, StoredVersion(line));
        }
        if (line.starts_with("<Quelle>")) {
            row = &rowFor(++recordCount);
            (*row)[kRefChanged] = kMissingStamp;
            column = 0;
        }
        if (row == nullptr) {
            continue;
        }
        if (legacyMarker) {
            std::string& annotation = (*row)[kRefAnnotation];
            annotation += annotation.empty() ? " #tag#" : "#tag#";
            continue;
        }
        if (column == 0) {
            continue;
        }
        const ElementValue value = ValueOfLine(line);
        std::string& cell = (*row)[static_cast<size_t>(column)];
        if (!elementLine) {
            // A further line of a value that spans several lines.
            cell += "\r\n";
            AppendUnescapedLine(cell, value.text, value.endTagSeen);
            continue;
        }
        if (column == kRefAnnotation && !cell.empty()) {
            cell += "\r\n";
        } else {
            cell.clear();
        }
        AppendUnescapedLine(cell, value.text, false);
    }
    return complete;
}

DatabaseLoad LoadIntoReferenceTable(ProgramState& state, Seams& seams, std::string_view bytes) {
    const int lastRow = std::min(state.TableCapacity, state.ReferenceTable.RowCount() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        for (std::string& cell : state.ReferenceTable.Row(row)) {
            cell.clear();
        }
    }
    SetMaxId(state, "literatur", 0);
    // A file may hold more records than its count announced: the tables grow rather than drop
    // any of them.
    const auto rowFor = [&state](int record) -> RecordRow& {
        while (record > state.TableCapacity) {
            state.EnlargeTables(kTableGrowth);
        }
        return state.ReferenceTable.Row(record);
    };
    int recordCount = 0;
    if (!ScanReferenceRecords(seams, bytes, rowFor, recordCount)) {
        StopForDamagedFile(seams, "Die Datenbank literatur.xml ist beschädigt. ",
                           "Die Software wird beendet.",
                           "Bitte verwenden Sie eine intakte Sicherheitskopie der Datenbank");
        return DatabaseLoad::kDamaged;
    }
    // A record without an Id leaves its row free.
    for (int row = 1; row <= recordCount; ++row) {
        if (!state.ReferenceTable.IsUsed(row)) {
            for (std::string& cell : state.ReferenceTable.Row(row)) {
                cell.clear();
            }
        }
    }
    GetMaxId(state, "Literatur");
    CountUsedRows(state, "Literatur");
    return DatabaseLoad::kLoaded;
}

// A pasted snippet: its records with an Id, numbered anew from 1, without their short citation
// and type.
DatabaseLoad LoadIntoImportTable(ProgramState& state, Seams& seams, std::string_view bytes) {
    std::vector<RecordRow> records;
    const auto rowFor = [&records](int) -> RecordRow& {
        return records.emplace_back(static_cast<size_t>(kScannedColumns));
    };
    int recordCount = 0;
    ScanReferenceRecords(seams, bytes, rowFor, recordCount);
    state.ImportTable.Allocate(state.TableCapacity + 2, kScannedColumns);
    int importRow = 0;
    for (RecordRow& record : records) {
        if (record[kRefId].empty()) {
            continue;
        }
        ++importRow;
        while (importRow > state.TableCapacity) {
            state.EnlargeTables(kTableGrowth);
        }
        RecordRow& target = state.ImportTable.Row(importRow);
        target[kRefId] = std::to_string(importRow);
        for (int column = kRefTitle; column <= kRefFirstAuthorLabel; ++column) {
            target[static_cast<size_t>(column)] = std::move(record[static_cast<size_t>(column)]);
        }
    }
    return DatabaseLoad::kLoaded;
}

}  // namespace

DatabaseLoad LoadReferenceDatabase(ProgramState& state, Seams& seams, std::string_view tableName,
                                   const std::string& path) {
    if (!FileExists(path)) {
        return DatabaseLoad::kLoaded;
    }
    return LoadReferenceDatabaseFromBytes(state, seams, tableName, ReadWholeFile(path));
}

DatabaseLoad LoadReferenceDatabaseFromBytes(ProgramState& state, Seams& seams,
                                            std::string_view tableName, std::string_view bytes) {
    const std::string name = Utf8Lower(tableName);
    if (name == "literatur") {
        return LoadIntoReferenceTable(state, seams, bytes);
    }
    if (name == "literatur2") {
        return LoadIntoImportTable(state, seams, bytes);
    }
    return DatabaseLoad::kLoaded;
}

}  // namespace tq
