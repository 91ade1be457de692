#pragma once

#include <string>
#include <vector>

#include "storage/database_file_read.h"
#include "storage/file_chunks.h"
#include "storage/record_table.h"
#include "storage/reference_record_scan.h"

namespace tq {

// The records with an Id and their largest Id. They are found on the chunk's own thread: a scan
// of the whole table afterwards would cost as much as reading the chunks.
struct IdsFound {
    int recordsWithId = 0;
    int largestId = 0;

    void Take(const std::string& id);
};

// The records of a chunk of the references file, each in a row of its own, with what its lines
// show besides. One pass over the bytes reads them; the rows go to their places once every chunk
// is read and the file is known to be whole.
struct ReferenceChunk {
    std::vector<RecordRow> records;
    ReferenceChunkOutline outline;
    IdsFound ids;
};

using ReferenceFileRead = DatabaseFileRead<ReferenceChunk>;

// Reads the references file at `path` into rows of `columns` cells, in chunks and pieces as the
// plan says; changes no table, so that it may run on any thread. Throws FileError when the file
// cannot be read.
ReferenceFileRead ReadReferenceFile(const std::string& path, int columns, const ChunkPlan& plan);

}  // namespace tq
