/*
 * Reads the references file, or bytes in its format, into the reference table or, for a pasted
 * snippet, into the import table. For the reference table, the bytes are cut into chunks only
 * where a line starts a record, each chunk is scanned on its own into rows and Id statistics, and
 * PlaceReferences then checks completeness, grows the tables and puts record n in row n. Rows
 * after the last record are emptied, and the largest Id and the count of records with an Id are
 * stored in the state. The import path scans the whole text at once and renumbers the records.
 */
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/program_error.h"
#include "storage/file_chunks.h"
#include "storage/file_in_pieces.h"
#include "storage/file_signature.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/reference_file_read.h"
#include "storage/reference_record_scan.h"
#include "storage/safe_str_to_int.h"
#include "storage/text_file.h"

namespace tq {

void IdsFound::Take(const std::string& id) {
    // A record without an Id is neither counted nor compared.
    if (id.empty()) {
        return;
    }
    ++recordsWithId;
    try {
        largestId = std::max(largestId, SafeStrToInt(id));
    } catch (const ConversionError&) {
        // An Id beyond 32 bits cannot collide with one handed out here.
    }
}

namespace {

// Rows hold cells 0..kReferenceColumns, since column 0 exists but stays unused.
constexpr int kScannedColumns = kReferenceColumns + 1;

// A chunk begins with a record.
bool StartsRecord(std::string_view line, std::string_view /*previousLine*/) {
    // Cutting only before a record's opening line keeps every record whole within one chunk.
    return line.starts_with("<Quelle>");
}

ReferenceChunk ReadReferenceChunk(std::string_view bytes, int columns) {
    ReferenceChunk chunk;
    // The scanner asks for a fresh row for each record it meets and fills that row's cells.
    chunk.outline = ScanReferenceRecords(bytes, [&chunk, columns]() -> RecordRow& {
        return chunk.records.emplace_back(static_cast<size_t>(columns));
    });
    for (const RecordRow& record : chunk.records) {
        chunk.ids.Take(record[kRefId]);
    }
    return chunk;
}

// Puts the records read from the chunks of a whole file into the table: record n goes to row n,
// and a record without an Id leaves its row free. Shows the message of every newer version in
// file order.
DatabaseLoad PlaceReferences(RecordState& state, Seams& seams, std::vector<ReferenceChunk>& read) {
    bool complete = false;
    int recordCount = 0;
    IdsFound all;
    for (const ReferenceChunk& chunk : read) {
        for (const int version : chunk.outline.versions) {
            WarnIfNewerVersion(seams, version);
        }
        // The file counts as complete when any chunk's outline reports it so.
        complete = complete || chunk.outline.complete;
        recordCount += static_cast<int>(chunk.records.size());
        all.recordsWithId += chunk.ids.recordsWithId;
        all.largestId = std::max(all.largestId, chunk.ids.largestId);
    }
    if (!complete) {
        StopForDamagedFile(seams, "Die Datenbank literatur.xml ist beschädigt. ",
                           "Die Software wird beendet.",
                           "Bitte verwenden Sie eine intakte Sicherheitskopie der Datenbank");
        return DatabaseLoad::kDamaged;
    }
    // A file may hold more records than its count announced: the tables grow rather than drop
    // any of them.
    GrowTablesToHold(state, recordCount);
    RecordTable& table = state.ReferenceTable;
    PlaceChunkItems(
        read, 1, [](ReferenceChunk& chunk) -> std::vector<RecordRow>& { return chunk.records; },
        [&table](int row, RecordRow& record) {
            if (record[kRefId].empty()) {
                table.ReleaseRow(row);
            } else {
                table.PutRow(row, std::move(record));
            }
        });
    // Rows from the last record up to the capacity are emptied so that records left from an
    // earlier load do not remain.
    int row = recordCount + 1;
    const int lastRow = std::min(state.TableCapacity, table.RowCount() - 1);
    for (; row <= lastRow; ++row) {
        table.ReleaseRow(row);
    }
    // With no numeric Id this stores 0, which GetMaxId treats as unknown and rescans.
    SetMaxId(state, RecordKind::kReference, all.largestId);
    // Records without an Id are in recordCount but not here, since their rows stay free.
    state.ReferenceCount = all.recordsWithId;
    return DatabaseLoad::kLoaded;
}

// A pasted snippet: its records with an Id, numbered anew from 1, without their short citation
// and type.
DatabaseLoad LoadIntoImportTable(RecordState& state, Seams& seams, std::string_view bytes) {
    std::vector<RecordRow> records;
    const ReferenceChunkOutline outline = ScanReferenceRecords(bytes, [&records]() -> RecordRow& {
        return records.emplace_back(static_cast<size_t>(kScannedColumns));
    });
    for (const int version : outline.versions) {
        WarnIfNewerVersion(seams, version);
    }
    // The import table is made anew each time, so an earlier snippet does not remain.
    state.ImportTable.Allocate(state.TableCapacity + 2, kScannedColumns);
    int importRow = 0;
    for (RecordRow& record : records) {
        // Records without an Id take no number: Ids "", "17", "42" give import rows 1 and 2 with
        // Ids "1" and "2".
        if (record[kRefId].empty()) {
            continue;
        }
        GrowTablesToHold(state, ++importRow);
        RecordRow& target = state.ImportTable.Row(importRow);
        target[kRefId] = std::to_string(importRow);
        // Only columns kRefTitle through kRefFirstAuthorLabel are moved; the others stay empty.
        for (int column = kRefTitle; column <= kRefFirstAuthorLabel; ++column) {
            target[static_cast<size_t>(column)] = std::move(record[static_cast<size_t>(column)]);
        }
    }
    return DatabaseLoad::kLoaded;
}

}  // namespace

std::vector<RecordRow> ReadReferenceRecords(std::string_view bytes) {
    std::vector<RecordRow> records;
    ScanReferenceRecords(bytes, [&records]() -> RecordRow& {
        return records.emplace_back(static_cast<size_t>(kScannedColumns));
    });
    return records;
}

ReferenceFileRead ReadReferenceFile(const std::string& path, int columns, const ChunkPlan& plan) {
    return ReadDatabaseFile<ReferenceChunk>(
        path, plan, StartsRecord,
        [columns](std::string_view chunk) { return ReadReferenceChunk(chunk, columns); });
}

DatabaseLoad PlaceReferenceFileRead(ProgramState& state, Seams& seams, ReferenceFileRead& read) {
    // The signature is stored before placing, so it is kept even when the file turns out damaged.
    state.ReferenceFileSignature = read.signature;
    return PlaceReferences(state, seams, read.chunks);
}

DatabaseLoad LoadReferenceDatabase(ProgramState& state, Seams& seams, ReferenceLoadTarget target,
                                   const std::string& path, const ChunkPlan& plan) {
    if (!FileExists(path)) {
        // A missing file is a successful load that leaves the tables unchanged.
        return DatabaseLoad::kLoaded;
    }
    if (target == ReferenceLoadTarget::kImportTable) {
        // A snippet is read whole and scanned on one thread, without chunks.
        return LoadIntoImportTable(state, seams, ReadWholeFile(path));
    }
    ReferenceFileRead read = ReadReferenceFile(path, state.ReferenceTable.ColumnCount(), plan);
    return PlaceReferenceFileRead(state, seams, read);
}

DatabaseLoad LoadReferenceDatabaseFromBytes(RecordState& state, Seams& seams,
                                            ReferenceLoadTarget target, std::string_view bytes,
                                            const ChunkPlan& plan) {
    if (target == ReferenceLoadTarget::kImportTable) {
        return LoadIntoImportTable(state, seams, bytes);
    }
    const int columns = state.ReferenceTable.ColumnCount();
    // The same path as a file on disk, cut from memory; no file signature is stored.
    std::vector<ReferenceChunk> read = ProcessChunks<ReferenceChunk>(
        CutIntoChunks(bytes, plan, StartsRecord),
        [columns](std::string_view chunk) { return ReadReferenceChunk(chunk, columns); });
    return PlaceReferences(state, seams, read);
}

}  // namespace tq
