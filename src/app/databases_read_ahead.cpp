#include "app/databases_read_ahead.h"

#include <utility>

#include "app/whole_heaps_while_loading.h"
#include "storage/text_file.h"

namespace tq {

DatabaseFiles DatabaseFilesIn(const std::string& dataFolder) {
    DataFolderState folder;
    folder.DataFolder = dataFolder;
    return {folder.NotesFilePath(), folder.ReferenceFilePath(), kNoteColumns + 1,
            kReferenceColumns + 1};
}

DatabaseFiles DatabaseFilesOf(const ProgramState& state) {
    return {state.NotesFilePath(), state.ReferenceFilePath(), state.NoteTable.ColumnCount(),
            state.ReferenceTable.ColumnCount()};
}

namespace {

// Both files, unless one is missing or either cannot be read.
std::optional<DatabasesRead> ReadBoth(const DatabaseFiles& files) {
    // Anything that goes wrong here goes wrong again when the start-up reads the files itself,
    // which tells the user; a missing file is made there from its template first.
    try {
        if (!FileExists(files.notesPath) || !FileExists(files.referencesPath)) {
            return std::nullopt;
        }
        DatabasesRead read;
        read.notes = ReadNotesFile(files.notesPath, files.noteColumns, kDatabaseChunks);
        read.references =
            ReadReferenceFile(files.referencesPath, files.referenceColumns, kDatabaseChunks);
        return read;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

DatabasesReadAhead::DatabasesReadAhead(DatabaseFiles files) : files_(std::move(files)) {
    // Set before the thread exists, and kept until it ends: the thread's own heap is made at its
    // first allocation, and one made before would grow by a page at a time, each step holding up
    // the page faults of all threads.
    auto wholeHeaps = std::make_shared<const WholeHeapsWhileLoading>();
    reader_ =
        std::jthread([this, wholeHeaps = std::move(wholeHeaps)] { read_ = ReadBoth(files_); });
}

DatabasesReadAhead::~DatabasesReadAhead() = default;

void DatabasesReadAhead::WaitUntilRead() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

std::optional<DatabasesRead> DatabasesReadAhead::Take(const DatabaseFiles& files) {
    WaitUntilRead();
    std::optional<DatabasesRead> read = std::exchange(read_, std::nullopt);
    // A file another program wrote or replaced since its signature was taken may have been read
    // in part before and in part after.
    if (!read || files != files_ || SignatureOf(files.notesPath) != read->notes.signature ||
        SignatureOf(files.referencesPath) != read->references.signature) {
        return std::nullopt;
    }
    return read;
}

}  // namespace tq
