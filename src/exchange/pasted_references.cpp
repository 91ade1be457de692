#include "exchange/pasted_references.h"

#include <utility>

#include "exchange/format_importers.h"
#include "exchange/import_format.h"
#include "exchange/import_records.h"
#include "exchange/import_text.h"
#include "storage/database_format.h"
#include "storage/line_cursor.h"
#include "storage/reference_database.h"

namespace tq {

namespace {

// Whether a "<version>" line names a newer version than this program's. Asked before the
// snippet is read, since the reader would ask the program to end over a mere paste.
bool FromNewerVersion(std::string_view text) {
    LineCursor lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (line.starts_with("<version>") && StoredVersion(line) > kDatabaseVersion) {
            return true;
        }
    }
    return false;
}

// The program's own records are read by the database reader into the import table, the
// scratch space it writes to; the records are taken out of it and it is left empty.
RecordTable ReadOwnRecords(RecordState& state, Seams& seams, std::string_view text,
                           std::string* refusal) {
    if (FromNewerVersion(text)) {
        if (refusal != nullptr) {
            *refusal = kNewerVersionMessage;
        }
        return {};
    }
    struct EmptiedAfterwards {
        RecordTable& table;
        ~EmptiedAfterwards() { table.Allocate(1, 1); }
    } emptied{state.ImportTable};
    LoadReferenceDatabaseFromBytes(state, seams, ReferenceLoadTarget::kImportTable, text);
    return std::move(state.ImportTable);
}

using FormatImporter = void (*)(std::string_view, ImportedRecords&);

FormatImporter ImporterOf(ImportFormat format) {
    switch (format) {
        case ImportFormat::kRis:
            return ImportRis;
        case ImportFormat::kRefer:
            return ImportRefer;
        case ImportFormat::kPubMed:
            return ImportPubMed;
        case ImportFormat::kBibTeX:
            return ImportBibTeX;
        case ImportFormat::kCatalogue:
            return ImportCatalogueRecord;
        case ImportFormat::kOwn:
        case ImportFormat::kNone:
            break;
    }
    return nullptr;
}

}  // namespace

RecordTable ReadPastedReferences(RecordState& state, Seams& seams, std::string_view pasted,
                                 std::string* refusal) {
    const std::string text = ImportableText(pasted);
    const ImportFormat format = DetectImportFormat(text);
    if (format == ImportFormat::kOwn) {
        return ReadOwnRecords(state, seams, text, refusal);
    }
    const FormatImporter importer = ImporterOf(format);
    if (importer == nullptr) {
        return {};
    }
    ImportedRecords records(state.TableCapacity);
    importer(text, records);
    return records.TakeTable();
}

}  // namespace tq
