#pragma once

#include <optional>
#include <string>
#include <thread>

#include "storage/notes_file_read.h"
#include "storage/program_state.h"
#include "storage/reference_file_read.h"

namespace tq {

// The two database files and the columns their rows are read into.
struct DatabaseFiles {
    std::string notesPath;
    std::string referencesPath;
    int noteColumns = 0;
    int referenceColumns = 0;

    bool operator==(const DatabaseFiles&) const = default;
};

// Both files of a data folder, for the tables of the program.
DatabaseFiles DatabaseFilesIn(const std::string& dataFolder);
// The files the start-up reads into the tables of `state`.
DatabaseFiles DatabaseFilesOf(const ProgramState& state);

// Both files as read, not yet in the tables.
struct DatabasesRead {
    NotesFileRead notes;
    ReferenceFileRead references;
};

// Reads both database files on threads of their own from the moment the program knows its data
// folder: building the window takes about as long as reading the files, on one core, while the
// other cores would wait. The start-up takes the records once it holds the session lock, and only
// while both files are still the ones that were read; otherwise it reads them itself, and tells
// what fails as it always did.
class DatabasesReadAhead {
  public:
    explicit DatabasesReadAhead(DatabaseFiles files);
    // Waits for the read.
    ~DatabasesReadAhead();
    DatabasesReadAhead(const DatabasesReadAhead&) = delete;
    DatabasesReadAhead& operator=(const DatabasesReadAhead&) = delete;

    // Returns once the files are read, or their reading has failed.
    void WaitUntilRead();

    // Waits for the read and gives it when it is of these files and columns, both files existed
    // and were read whole, and neither has changed since. Gives it once.
    std::optional<DatabasesRead> Take(const DatabaseFiles& files);

  private:
    DatabaseFiles files_;
    std::optional<DatabasesRead> read_;
    std::jthread reader_;
};

}  // namespace tq
