#include "app/startup_steps.h"

#include "storage/database_templates.h"
#include "storage/notes_database.h"
#include "storage/platform_paths.h"
#include "storage/reference_database.h"
#include "storage/stored_record_count.h"

namespace tq {

void PrepareRecordTables(ProgramState& state) {
    ProvideMissingDatabaseFiles(state);
    state.ReferenceCount = 0;
    state.NoteCount = 0;
    PrecountStoredRecords(state);
    state.AllocateTables(state.TableCapacity);
}

bool LoadBothDatabases(ProgramState& state, Seams& seams) {
    if (LoadNotesDatabase(state, seams) == DatabaseLoad::kDamaged) {
        return false;
    }
    return LoadReferenceDatabase(state, seams, "Literatur", state.ReferenceFilePath()) ==
           DatabaseLoad::kLoaded;
}

std::string CitationStylePath(const ProgramState& state, const StartupSettings& settings) {
    return state.ProgramFolder + "tqstyles" + PathDelimiterFor(state.PlatformTag) +
           settings.styleFileName;
}

std::string FileNamePart(std::string_view path, std::string_view delimiter) {
    const size_t cut = delimiter.empty() ? std::string_view::npos : path.rfind(delimiter);
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + delimiter.size()));
}

}  // namespace tq
