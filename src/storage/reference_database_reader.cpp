#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "base/program_error.h"
#include "storage/file_chunks.h"
#include "storage/file_in_pieces.h"
#include "storage/file_signature.h"
#include "storage/line_cursor.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/reference_fields.h"
#include "storage/safe_str_to_int.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr int kScannedColumns = kReferenceColumns + 1;

// The column an element's values go to; 0 for elements that are read but not kept. A file holds
// the elements in the writer's order, so the search starts after the element found last.
class ColumnOfTag {
  public:
    int operator()(std::string_view tag) {
        // An end tag ("/Quelle") or the record's own start names no field: two lines of every
        // record that would otherwise be looked for among all fields.
        if (tag.empty() || tag.front() == '/' || tag == "Quelle") {
            return 0;
        }
        size_t field = next_;
        for (size_t tried = 0; tried < kFieldCount; ++tried) {
            if (kReferenceFields[field].tag == tag) {
                next_ = After(field);
                return kReferenceFields[field].column;
            }
            field = After(field);
        }
        return 0;
    }

    // The field the next element line most likely names: the one after the field found last.
    const ReferenceField& Expected() const { return kReferenceFields[next_]; }
    // That field was found.
    int TakeExpected() {
        const int column = kReferenceFields[next_].column;
        next_ = After(next_);
        return column;
    }

  private:
    static constexpr size_t kFieldCount = std::size(kReferenceFields);
    // The fields follow each other round: after the last comes the first.
    static size_t After(size_t field) { return field + 1 == kFieldCount ? 0 : field + 1; }
    size_t next_ = 0;
};

// The bytes of a line "<tag>value</tag>" at the start of `rest`, with its line break, and the
// value, when the line is one of those and its value holds no "<" and no line break; the usual
// line of a record, read here without cutting lines first and looking for its tag.
struct WholeFieldLine {
    size_t bytes = 0;
    std::string_view value;
};
std::optional<WholeFieldLine> WholeFieldLineAt(std::string_view rest, std::string_view tag) {
    if (rest.size() < 2 * tag.size() + 5 || rest[0] != '<' || rest.substr(1, tag.size()) != tag ||
        rest[tag.size() + 1] != '>') {
        return std::nullopt;
    }
    // Only the line itself is looked at: an annotation of many lines goes on far beyond it.
    const size_t lineFeed = rest.find('\n', tag.size() + 2);
    std::string_view line = rest.substr(0, lineFeed);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const size_t valueStart = tag.size() + 2;
    const size_t lessThan = line.find('<', valueStart);
    if (lessThan == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view endTag = line.substr(lessThan);
    if (endTag.size() != tag.size() + 3 || endTag[1] != '/' ||
        endTag.substr(2, tag.size()) != tag || endTag.back() != '>') {
        return std::nullopt;
    }
    return WholeFieldLine{lineFeed == std::string_view::npos ? rest.size() : lineFeed + 1,
                          line.substr(valueStart, lessThan - valueStart)};
}

// An element line cut at the first ">": the text between the "<" that begins it and the ">",
// and the rest; without a ">", no tag and the whole line.
struct ElementLine {
    std::string_view tag;
    std::string_view rest;
};
ElementLine CutAtStartTag(std::string_view line) {
    const size_t greaterThan = line.find('>');
    if (greaterThan == std::string_view::npos) {
        return {std::string_view(), line};
    }
    return {line.substr(1, greaterThan - 1), line.substr(greaterThan + 1)};
}

// What the lines of a chunk show besides its records: the versions its "<version>" lines name,
// and whether it holds the file's closing "</Daten>".
struct ReferenceChunkOutline {
    std::vector<int> versions;
    bool complete = false;
};

// The records with an Id and their largest Id. They are found on the chunk's own thread: a scan
// of the whole table afterwards would cost as much as reading the chunks.
struct IdsFound {
    int recordsWithId = 0;
    int largestId = 0;

    void Take(const std::string& id) {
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
};

// Reads every record of the bytes, each "<Quelle>" line beginning the next one in the empty row
// that `newRecord` gives. Lines before the first record belong to none. Returns what the lines
// show besides, found in the same pass.
ReferenceChunkOutline ScanReferenceRecords(std::string_view bytes,
                                           const std::function<RecordRow&()>& newRecord) {
    ReferenceChunkOutline outline;
    RecordRow* row = nullptr;
    int column = 0;
    bool legacyMarker = false;  // the old "<Tag>" element: a marker in the annotation
    ColumnOfTag columnOfTag;
    LineCursor lines(bytes);
    std::string_view line;
    for (;;) {
        if (row != nullptr) {
            const ReferenceField& expected = columnOfTag.Expected();
            if (const std::optional<WholeFieldLine> field =
                    WholeFieldLineAt(lines.Rest(), expected.tag)) {
                column = columnOfTag.TakeExpected();
                legacyMarker = false;
                std::string& cell = (*row)[static_cast<size_t>(column)];
                if (column == kRefAnnotation && !cell.empty()) {
                    cell += "\r\n";
                    cell += field->value;
                } else {
                    cell.assign(field->value);
                }
                lines.Skip(field->bytes);
                continue;
            }
        }
        if (!lines.Next(line)) {
            break;
        }
        const bool elementLine = line.starts_with('<');
        ElementLine element{std::string_view(), line};
        if (elementLine) {
            outline.complete = outline.complete || ClosesRecords(line, "Daten");
            if (line.starts_with("<version>")) {
                outline.versions.push_back(StoredVersion(line));
            }
            element = CutAtStartTag(line);
            column = columnOfTag(element.tag);
            legacyMarker = element.tag == "Tag";
        }
        if (line.starts_with("<Quelle>")) {
            row = &newRecord();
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
        const ElementValue value = ValueAfterStartTag(element.rest);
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
    return outline;
}

// The records of a chunk, each in a row of its own, with what its lines show besides. One pass
// over the bytes reads them; the rows go to their places once every chunk is read and the file
// is known to be whole.
struct ReferenceChunk {
    std::vector<RecordRow> records;
    ReferenceChunkOutline outline;
    IdsFound ids;
};

// A chunk begins with a record.
bool StartsRecord(std::string_view line, std::string_view /*previousLine*/) {
    return line.starts_with("<Quelle>");
}

ReferenceChunk ReadReferenceChunk(std::string_view bytes, int columns) {
    ReferenceChunk chunk;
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
    int row = recordCount + 1;
    const int lastRow = std::min(state.TableCapacity, table.RowCount() - 1);
    for (; row <= lastRow; ++row) {
        table.ReleaseRow(row);
    }
    SetMaxId(state, RecordKind::kReference, all.largestId);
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
    state.ImportTable.Allocate(state.TableCapacity + 2, kScannedColumns);
    int importRow = 0;
    for (RecordRow& record : records) {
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

std::vector<RecordRow> ReadReferenceRecords(std::string_view bytes) {
    std::vector<RecordRow> records;
    ScanReferenceRecords(bytes, [&records]() -> RecordRow& {
        return records.emplace_back(static_cast<size_t>(kScannedColumns));
    });
    return records;
}

DatabaseLoad LoadReferenceDatabase(ProgramState& state, Seams& seams, ReferenceLoadTarget target,
                                   const std::string& path, const ChunkPlan& plan) {
    if (!FileExists(path)) {
        return DatabaseLoad::kLoaded;
    }
    if (target == ReferenceLoadTarget::kImportTable) {
        return LoadIntoImportTable(state, seams, ReadWholeFile(path));
    }
    // Taken before reading: a change made while the file is read is noticed at the next save.
    state.ReferenceFileSignature = SignatureOf(path);
    const int columns = state.ReferenceTable.ColumnCount();
    std::vector<ReferenceChunk> read = ProcessFileInChunks<ReferenceChunk>(
        path, plan, StartsRecord,
        [columns](std::string_view chunk) { return ReadReferenceChunk(chunk, columns); });
    return PlaceReferences(state, seams, read);
}

DatabaseLoad LoadReferenceDatabaseFromBytes(RecordState& state, Seams& seams,
                                            ReferenceLoadTarget target, std::string_view bytes,
                                            const ChunkPlan& plan) {
    if (target == ReferenceLoadTarget::kImportTable) {
        return LoadIntoImportTable(state, seams, bytes);
    }
    const int columns = state.ReferenceTable.ColumnCount();
    std::vector<ReferenceChunk> read = ProcessChunks<ReferenceChunk>(
        CutIntoChunks(bytes, plan, StartsRecord),
        [columns](std::string_view chunk) { return ReadReferenceChunk(chunk, columns); });
    return PlaceReferences(state, seams, read);
}

}  // namespace tq
