#include <algorithm>
#include <iterator>
#include <vector>

#include "base/program_error.h"
#include "storage/file_bytes.h"
#include "storage/file_chunks.h"
#include "storage/file_signature.h"
#include "storage/line_cursor.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/reference_fields.h"
#include "storage/safe_str_to_int.h"
#include "storage/text_file.h"
#include "storage/utf8.h"

namespace tq {

namespace {

constexpr int kScannedColumns = kReferenceColumns + 1;

// The column an element's values go to; 0 for elements that are read but not kept. A file holds
// the elements in the writer's order, so the search starts after the element found last.
class ColumnOfTag {
  public:
    int operator()(std::string_view tag) {
        constexpr size_t kFieldCount = std::size(kReferenceFields);
        for (size_t tried = 0; tried < kFieldCount; ++tried) {
            const size_t field = (next_ + tried) % kFieldCount;
            if (kReferenceFields[field].tag == tag) {
                next_ = field + 1;
                return kReferenceFields[field].column;
            }
        }
        return 0;
    }

  private:
    size_t next_ = 0;
};

// The text between the "<" that begins the line and the first ">"; empty without a ">".
std::string_view TagOfLine(std::string_view line) {
    const size_t greaterThan = line.find('>');
    return greaterThan == std::string_view::npos ? std::string_view()
                                                 : line.substr(1, greaterThan - 1);
}

// What one chunk of a file holds: its records in order, the versions its "<version>" lines name,
// and whether it holds the file's closing "</Daten>". The records with an Id are counted and
// their largest Id is found here, on the chunk's own thread: a scan of the whole table
// afterwards would cost as much as reading the chunks.
struct ReferenceChunk {
    std::vector<RecordRow> records;
    std::vector<int> versions;
    bool complete = false;
    int recordsWithId = 0;
    int largestId = 0;
};

void CountRecordsWithId(ReferenceChunk& chunk) {
    for (const RecordRow& record : chunk.records) {
        const std::string& id = record[kRefId];
        if (id.empty()) {
            continue;
        }
        ++chunk.recordsWithId;
        try {
            chunk.largestId = std::max(chunk.largestId, SafeStrToInt(id));
        } catch (const ConversionError&) {
            // An Id beyond 32 bits cannot collide with one handed out here.
        }
    }
}

// Reads every record of the bytes, each "<Quelle>" line beginning the next one. Lines before the
// first record belong to none.
ReferenceChunk ScanReferenceChunk(std::string_view bytes) {
    ReferenceChunk chunk;
    RecordRow* row = nullptr;
    int column = 0;
    bool legacyMarker = false;  // the old "<Tag>" element: a marker in the annotation
    ColumnOfTag columnOfTag;
    LineCursor lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        if (ClosesRecords(line, "Daten")) {
            chunk.complete = true;
        }
        const bool elementLine = line.starts_with('<');
        if (elementLine) {
            const std::string_view tag = TagOfLine(line);
            column = columnOfTag(tag);
            legacyMarker = tag == "Tag";
        }
        if (line.starts_with("<version>")) {
            chunk.versions.push_back(StoredVersion(line));
        }
        if (line.starts_with("<Quelle>")) {
            row = &chunk.records.emplace_back(static_cast<size_t>(kScannedColumns));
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
            AppendValue(cell, value, value.endTagSeen);
            continue;
        }
        if (column == kRefAnnotation && !cell.empty()) {
            cell += "\r\n";
        } else {
            cell.clear();
            // A value over several lines, usually the annotation, is read into room of its size.
            cell.reserve(RoomForValue(value, lines.Rest()));
        }
        AppendValue(cell, value, false);
    }
    CountRecordsWithId(chunk);
    return chunk;
}

// Reads the whole file, in parallel chunks that each begin with a record; shows the message of
// every newer version in file order. Returns whether the closing "</Daten>" was seen.
bool ScanReferenceFile(Seams& seams, std::string_view bytes, const ChunkPlan& plan,
                       std::vector<ReferenceChunk>& chunks) {
    const auto startsRecord = [](std::string_view line, std::string_view) {
        return line.starts_with("<Quelle>");
    };
    chunks =
        ProcessChunks<ReferenceChunk>(CutIntoChunks(bytes, plan, startsRecord), ScanReferenceChunk);
    bool complete = false;
    for (const ReferenceChunk& chunk : chunks) {
        for (const int version : chunk.versions) {
            WarnIfNewerVersion(seams, version);
        }
        complete = complete || chunk.complete;
    }
    return complete;
}

void ClearRow(RecordRow& row) {
    for (std::string& cell : row) {
        cell.clear();
    }
}

DatabaseLoad LoadIntoReferenceTable(ProgramState& state, Seams& seams, std::string_view bytes,
                                    const ChunkPlan& plan) {
    std::vector<ReferenceChunk> chunks;
    if (!ScanReferenceFile(seams, bytes, plan, chunks)) {
        StopForDamagedFile(seams, "Die Datenbank literatur.xml ist beschädigt. ",
                           "Die Software wird beendet.",
                           "Bitte verwenden Sie eine intakte Sicherheitskopie der Datenbank");
        return DatabaseLoad::kDamaged;
    }
    // Record n goes to row n. A file may hold more records than its count announced: the tables
    // grow rather than drop any of them.
    int recordCount = 0;
    int recordsWithId = 0;
    int largestId = 0;
    for (const ReferenceChunk& chunk : chunks) {
        recordCount += static_cast<int>(chunk.records.size());
        recordsWithId += chunk.recordsWithId;
        largestId = std::max(largestId, chunk.largestId);
    }
    GrowTablesToHold(state, recordCount);
    int row = 0;
    for (ReferenceChunk& chunk : chunks) {
        for (RecordRow& record : chunk.records) {
            RecordRow& target = state.ReferenceTable.Row(++row);
            target.swap(record);
            if (target[kRefId].empty()) {
                ClearRow(target);  // a record without an Id leaves its row free
            }
        }
    }
    const int lastRow = std::min(state.TableCapacity, state.ReferenceTable.RowCount() - 1);
    for (++row; row <= lastRow; ++row) {
        ClearRow(state.ReferenceTable.Row(row));
    }
    SetMaxId(state, "literatur", largestId);
    state.ReferenceCount = recordsWithId;
    return DatabaseLoad::kLoaded;
}

// A pasted snippet: its records with an Id, numbered anew from 1, without their short citation
// and type.
DatabaseLoad LoadIntoImportTable(ProgramState& state, Seams& seams, std::string_view bytes) {
    ReferenceChunk snippet = ScanReferenceChunk(bytes);
    for (const int version : snippet.versions) {
        WarnIfNewerVersion(seams, version);
    }
    state.ImportTable.Allocate(state.TableCapacity + 2, kScannedColumns);
    int importRow = 0;
    for (RecordRow& record : snippet.records) {
        if (record[kRefId].empty()) {
            continue;
        }
        GrowTablesToHold(state, ++importRow);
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
    if (Utf8Lower(tableName) == "literatur") {
        // Taken before reading: a change made while the file is read is noticed at the next save.
        state.ReferenceFileSignature = SignatureOf(path);
    }
    return LoadReferenceDatabaseFromBytes(state, seams, tableName, ReadFileOnAllCores(path).View());
}

DatabaseLoad LoadReferenceDatabaseFromBytes(ProgramState& state, Seams& seams,
                                            std::string_view tableName, std::string_view bytes,
                                            const ChunkPlan& plan) {
    const std::string name = Utf8Lower(tableName);
    if (name == "literatur") {
        return LoadIntoReferenceTable(state, seams, bytes, plan);
    }
    if (name == "literatur2") {
        return LoadIntoImportTable(state, seams, bytes);
    }
    return DatabaseLoad::kLoaded;
}

}  // namespace tq
