#pragma once

#include <string>
#include <vector>

#include "storage/database_file_read.h"
#include "storage/file_chunks.h"
#include "storage/record_table.h"

namespace tq {

// The cards of a chunk of the notes file, each read into a row of its own, and what its lines
// show besides: the versions its "<version>" lines name, whether it ends inside a card, and
// whether it holds the file's closing "</daten>". One pass over the bytes reads and checks them;
// the rows go to their places in the table once every chunk is read and the file is known to be
// whole.
struct NotesChunk {
    std::vector<RecordRow> cards;
    std::vector<int> versions;
    int largestNumber = 0;
    bool endsInsideACard = false;
    bool complete = false;
};

using NotesFileRead = DatabaseFileRead<NotesChunk>;

// Reads the notes file at `path` into rows of `columns` cells, in chunks and pieces as the plan
// says; changes no table, so that it may run on any thread. Throws FileError when the file
// cannot be read.
NotesFileRead ReadNotesFile(const std::string& path, int columns, const ChunkPlan& plan);

}  // namespace tq
