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

// The file's read when it is wanted, or nothing; nothing too when it cannot be read: anything
// that goes wrong here goes wrong again when the start-up reads the file itself, which tells the
// user.
template <typename Read, typename ReadFile>
std::optional<Read> ReadOrNothing(bool wanted, ReadFile readFile) {
    if (!wanted) {
        return std::nullopt;
    }
    try {
        return readFile();
    } catch (...) {
        return std::nullopt;
    }
}

// The read once the reading is done, when it was asked for the files it is of and is still that
// of the file at `path`: a file another program wrote or replaced since its signature was taken
// may have been read in part before and in part after.
template <typename Read>
std::optional<Read> StillCurrent(std::future<std::optional<Read>>& future, bool sameFiles,
                                 const std::string& path) {
    if (!sameFiles || !future.valid()) {
        return std::nullopt;
    }
    std::optional<Read> read = future.get();
    if (!read || SignatureOf(path) != read->signature) {
        return std::nullopt;
    }
    return read;
}

}  // namespace

DatabasesReadAhead::DatabasesReadAhead(DatabaseFiles files) : files_(std::move(files)) {
    std::promise<std::optional<NotesFileRead>> notes;
    std::promise<std::optional<ReferenceFileRead>> references;
    notes_ = notes.get_future();
    references_ = references.get_future();
    // Set before the thread exists, and kept until it ends: the thread's own heap is made at its
    // first allocation, and one made before would grow by a page at a time, each step holding up
    // the page faults of all threads.
    auto wholeHeaps = std::make_shared<const WholeHeapsWhileLoading>();
    reader_ = std::jthread([files = files_, notes = std::move(notes),
                            references = std::move(references),
                            wholeHeaps = std::move(wholeHeaps)]() mutable {
        // A missing file is made from its template by the start-up before it reads the files.
        const bool bothExist = FileExists(files.notesPath) && FileExists(files.referencesPath);
        notes.set_value(ReadOrNothing<NotesFileRead>(bothExist, [&files] {
            return ReadNotesFile(files.notesPath, files.noteColumns, kDatabaseChunks);
        }));
        references.set_value(ReadOrNothing<ReferenceFileRead>(bothExist, [&files] {
            return ReadReferenceFile(files.referencesPath, files.referenceColumns, kDatabaseChunks);
        }));
    });
}

DatabasesReadAhead::~DatabasesReadAhead() = default;

void DatabasesReadAhead::WaitUntilRead() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

std::optional<NotesFileRead> DatabasesReadAhead::TakeNotes(const DatabaseFiles& files) {
    return StillCurrent(notes_, files == files_, files.notesPath);
}

std::optional<ReferenceFileRead> DatabasesReadAhead::TakeReferences(const DatabaseFiles& files) {
    return StillCurrent(references_, files == files_, files.referencesPath);
}

}  // namespace tq
