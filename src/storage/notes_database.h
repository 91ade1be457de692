#pragma once

#include <string>
#include <string_view>

#include "base/seams.h"
#include "storage/database_format.h"
#include "storage/file_chunks.h"
#include "storage/notes_file_read.h"
#include "storage/program_state.h"

namespace tq {

// "ideen.xml": the notes, one "<karte>" element per used row of the note table.

// The first card goes to this row + 1; the rows before it stay free for new notes.
inline constexpr int kRowsKeptFreeForNewNotes = 50;

// A change stamp shorter than this is replaced by the missing-time stamp.
inline constexpr size_t kShortestChangeStamp = 10;

// The whole file for the note table as it stands. A change stamp shorter than 10 characters
// becomes the missing-time stamp, in the table as well. Sets NoteCount.
std::string NotesDatabaseBytes(RecordState& state);

// Writes the file; a failed write is tried once more at once, and a second failure reaches the
// caller. A file that another program changed since it was read or written here is written over
// only when the user agrees (else SaveDeclined). The caller checks the session lock and handles
// the flags.
bool SaveNotesDatabase(ProgramState& state, Seams& seams);

// Reads the notes file into the note table and sets NoteCount to the cards read. Reading is
// tried once more after the slow-system pause; a second failure, also for a missing file,
// reaches the caller. A file that ends inside a card or lacks its closing "</daten>" line, an
// empty one too, is damaged.
DatabaseLoad LoadNotesDatabase(ProgramState& state, Seams& seams);
// The same for the notes file at `path`, read in chunks and pieces as the plan says.
DatabaseLoad LoadNotesFile(ProgramState& state, Seams& seams, const std::string& path,
                           const ChunkPlan& plan);
// Puts the cards of a notes file read with ReadNotesFile into the note table, as LoadNotesFile
// does once it has read them; takes the signature of the read as the file's.
DatabaseLoad PlaceNotesFileRead(ProgramState& state, Seams& seams, NotesFileRead& read);
DatabaseLoad LoadNotesDatabaseFromBytes(RecordState& state, Seams& seams, std::string_view bytes,
                                        const ChunkPlan& plan = {});

}  // namespace tq
