#include "app/startup_steps.h"

#include "app/databases_read_ahead.h"
#include "app/whole_heaps_while_loading.h"
#include "references/style_file.h"
#include "storage/database_templates.h"
#include "storage/notes_database.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/stored_record_count.h"

namespace tq {

namespace {

// The readers grow the tables in whole steps; the capacity then becomes what the records read
// need, with the room for new ones. Every record fits: the notes take the rows kept free and
// one row each, less than the room adds, and rows after the last reference in use are empty.
void FitTablesToRecordsRead(RecordState& state) {
    const int capacity =
        TableCapacityForCounts(LastUsedRow(state, state.ReferenceTable), state.NoteCount);
    state.ResizeTables(capacity);
    state.LowestChangedNoteRow = capacity;
    state.LowestChangedReferenceRow = capacity;
}

}  // namespace

void PrepareRecordTables(ProgramState& state) {
    ProvideMissingDatabaseFiles(state);
    state.ReferenceCount = 0;
    state.NoteCount = 0;
    PrecountStoredRecords(state);
    state.AllocateTables(TableCapacityForCounts(0, 0));
}

bool LoadBothDatabases(ProgramState& state, Seams& seams, DatabasesReadAhead* readAhead) {
    const DatabaseFiles files = DatabaseFilesOf(state);
    std::optional<NotesFileRead> notes;
    std::optional<ReferenceFileRead> references;
    if (readAhead != nullptr) {
        notes = readAhead->TakeNotes(files);
        // The notes go into their table while the references are still being read.
        if (notes && PlaceNotesFileRead(state, seams, *notes) == DatabaseLoad::kDamaged) {
            return false;
        }
        references = readAhead->TakeReferences(files);
        // A file read here is read once the reading ahead has ended, never beside it.
        readAhead->WaitUntilRead();
    }
    std::optional<WholeHeapsWhileLoading> wholeHeaps;
    if (!notes || !references) {
        wholeHeaps.emplace();
    }
    if (!notes && LoadNotesDatabase(state, seams) == DatabaseLoad::kDamaged) {
        return false;
    }
    const DatabaseLoad referencesLoad =
        references ? PlaceReferenceFileRead(state, seams, *references)
                   : LoadReferenceDatabase(state, seams, ReferenceLoadTarget::kReferenceTable,
                                           state.ReferenceFilePath());
    if (referencesLoad == DatabaseLoad::kDamaged) {
        return false;
    }
    FitTablesToRecordsRead(state);
    return true;
}

std::optional<std::string> CitationStylePath(const DataFolderState& folders,
                                             const StartupSettings& settings,
                                             std::string* refusal) {
    if (settings.styleFileName.empty()) {
        return std::nullopt;
    }
    try {
        return StyleFilePath(folders, settings.styleFileName);
    } catch (const StyleNameError& error) {
        if (refusal != nullptr) {
            *refusal = error.what();
        }
        return std::nullopt;
    }
}

std::string FileNamePart(std::string_view path, std::string_view delimiter) {
    const size_t cut = delimiter.empty() ? std::string_view::npos : path.rfind(delimiter);
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + delimiter.size()));
}

}  // namespace tq
