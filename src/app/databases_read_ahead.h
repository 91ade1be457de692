#pragma once

#include <future>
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

// Reads both database files on threads of their own from the moment the program knows its data
// folder: building the window takes about as long as reading the files, on one core, while the
// other cores would wait. The notes are read first; the start-up takes each file's records once
// it holds the session lock, the notes while the references are still being read, and only while
// the file is still the one that was read; otherwise it reads that file itself, and tells what
// fails as it always did.
class DatabasesReadAhead {
  public:
    explicit DatabasesReadAhead(DatabaseFiles files);
    // Waits for the read.
    ~DatabasesReadAhead();
    DatabasesReadAhead(const DatabasesReadAhead&) = delete;
    DatabasesReadAhead& operator=(const DatabasesReadAhead&) = delete;

    // Returns once both files are read, or their reading has failed.
    void WaitUntilRead();

    // Each waits for its file and gives its read when it is of these files and columns, both
    // files existed when the reading began, the file was read whole, and it has not changed
    // since. Each gives its read once.
    std::optional<NotesFileRead> TakeNotes(const DatabaseFiles& files);
    std::optional<ReferenceFileRead> TakeReferences(const DatabaseFiles& files);

  private:
    DatabaseFiles files_;
    std::future<std::optional<NotesFileRead>> notes_;
    std::future<std::optional<ReferenceFileRead>> references_;
    std::jthread reader_;
};

}  // namespace tq
