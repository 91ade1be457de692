#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace tq {

// A large database file is read on all cores: it is cut into chunks at lines where the reader's
// state is known, each chunk is read on its own, and the results are joined in file order. The
// joined result is the one a single pass gives.

struct ChunkPlan {
    // Smaller files are read in one piece: starting threads would cost more than they save.
    size_t minimumChunkBytes = size_t{4} << 20;
    // 0: one chunk per core.
    unsigned maximumChunks = 0;
};

// Whether a chunk may begin at `line`, the line before it being `previousLine`.
using ChunkStart = std::function<bool(std::string_view line, std::string_view previousLine)>;

// Cuts the bytes into chunks of about equal size; each chunk after the first begins at a line
// that `startsChunk` accepts, and each ends with a line break, except the last.
std::vector<std::string_view> CutIntoChunks(std::string_view bytes, const ChunkPlan& plan,
                                            const ChunkStart& startsChunk);

// How many chunks bytes of this count are read in.
size_t ChunkCountFor(size_t byteCount, const ChunkPlan& plan);

// Reads every chunk, the first on the calling thread and the others on threads of their own,
// and returns the results in chunk order. An exception of any reading reaches the caller.
template <typename Result, typename Chunk, typename ReadChunk>
std::vector<Result> ReadChunks(const std::vector<Chunk>& chunks, ReadChunk readChunk) {
    std::vector<Result> results(chunks.size());
    std::vector<std::exception_ptr> errors(chunks.size());
    const auto read = [&](size_t index) {
        try {
            results[index] = readChunk(chunks[index]);
        } catch (...) {
            errors[index] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        for (size_t index = 1; index < chunks.size(); ++index) {
            try {
                threads.emplace_back(read, index);
            } catch (const std::system_error&) {
                read(index);  // no thread to be had: this one reads the chunk itself
            }
        }
        if (!chunks.empty()) {
            read(0);
        }
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
    return results;
}

}  // namespace tq
