/*
 * Runs each start-up step on the data folder's files alone, so a benchmark can time one step at a
 * time, and turns a damaged load into std::runtime_error that names the file or folder.
 */
#include "startup_load.h"

#include <stdexcept>

#include "app/startup_steps.h"
#include "notes/search_text.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"

namespace tq::bench {

namespace {

// Only kDamaged throws; any other load result passes on without a word.
void ThrowWhenDamaged(DatabaseLoad load, const std::string& path) {
    if (load == DatabaseLoad::kDamaged) {
        throw std::runtime_error("damaged database file: " + path);
    }
}

}  // namespace

void SizeTablesForFiles(ProgramState& state) {
    PrepareRecordTables(state);
}

void LoadNotesFile(ProgramState& state, Seams& seams) {
    ThrowWhenDamaged(LoadNotesDatabase(state, seams), state.NotesFilePath());
}

void LoadReferenceFile(ProgramState& state, Seams& seams) {
    const std::string path = state.ReferenceFilePath();
    ThrowWhenDamaged(
        LoadReferenceDatabase(state, seams, ReferenceLoadTarget::kReferenceTable, path), path);
}

// LoadBothDatabases reports only success or failure, so the error can name the data folder but not
// which file.
void LoadBothFiles(ProgramState& state, Seams& seams) {
    if (!LoadBothDatabases(state, seams)) {
        throw std::runtime_error("damaged database file in " + state.DataFolder);
    }
}

void BuildSearchTexts(ProgramState& state) {
    // The count asked for is the whole table capacity, so the one call covers every row the tables
    // can hold.
    IndexNextRows(state, state.TableCapacity);
}

}  // namespace tq::bench
