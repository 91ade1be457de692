#pragma once

#include <string>
#include <vector>

#include "storage/file_chunks.h"
#include "storage/file_in_pieces.h"
#include "storage/file_signature.h"

namespace tq {

// A database file read in chunks on all cores but not yet put into its table, with its
// signature taken before the reading.
template <typename Chunk>
struct DatabaseFileRead {
    FileSignature signature;
    std::vector<Chunk> chunks;
};

// Reads the file at `path` as ProcessFileInChunks does. The signature is taken first: a change
// made while the file is read is noticed at the next save.
template <typename Chunk, typename ReadChunk>
DatabaseFileRead<Chunk> ReadDatabaseFile(const std::string& path, const ChunkPlan& plan,
                                         const ChunkStart& startsChunk, ReadChunk readChunk) {
    DatabaseFileRead<Chunk> read;
    read.signature = SignatureOf(path);
    read.chunks = ProcessFileInChunks<Chunk>(path, plan, startsChunk, readChunk);
    return read;
}

}  // namespace tq
