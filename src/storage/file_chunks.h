#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace tq {

// A large database file is read and written on all cores: it is cut into chunks (at lines where
// the reader's state is known, or into ranges of rows), each chunk is handled on its own, and the
// results are joined in order. The joined result is the one a single pass gives.

struct ChunkPlan {
    // Smaller files are read in one piece: starting threads would cost more than they save.
    size_t minimumChunkBytes = size_t{4} << 20;
    // 0: one chunk per core.
    unsigned maximumChunks = 0;
    // A chunk read from its file goes through memory of this size, in pieces of whole records;
    // a record that does not fit makes the memory grow.
    size_t pieceBytes = size_t{1} << 20;
};

// The database files: a megabyte of records takes milliseconds to turn into cells, so every core
// pays off from far smaller chunks than a plain read needs.
inline constexpr ChunkPlan kDatabaseChunks{size_t{1} << 20, 0};

// Whether a chunk may begin at `line`, the line before it being `previousLine`.
using ChunkStart = std::function<bool(std::string_view line, std::string_view previousLine)>;

// The line that ends just before `lineStart`, without its line break; empty at the start.
std::string_view LineBefore(std::string_view bytes, size_t lineStart);

// The first line start at or after `from` where a chunk may begin; the end of the bytes if none.
size_t ChunkStartFrom(std::string_view bytes, size_t from, const ChunkStart& startsChunk);

// Cuts the bytes into chunks of about equal size; each chunk after the first begins at a line
// that `startsChunk` accepts, and each ends with a line break, except the last.
std::vector<std::string_view> CutIntoChunks(std::string_view bytes, const ChunkPlan& plan,
                                            const ChunkStart& startsChunk);

// How many chunks bytes of this count are handled in.
size_t ChunkCountFor(size_t byteCount, const ChunkPlan& plan);

// Runs `processChunk` on every chunk and returns the results in chunk order. The calling thread
// and up to one thread per further core each take the next chunk not yet taken until none is
// left, so that a chunk that takes longer holds up no other. An exception of any run reaches the
// caller.
template <typename Result, typename Chunk, typename ProcessChunk>
std::vector<Result> ProcessChunks(const std::vector<Chunk>& chunks, ProcessChunk processChunk) {
    // The threads store their results side by side: packed bits would share bytes between them.
    static_assert(!std::is_same_v<Result, bool>);
    std::vector<Result> results(chunks.size());
    std::vector<std::exception_ptr> errors(chunks.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t index = next++; index < chunks.size(); index = next++) {
            try {
                results[index] = processChunk(chunks[index]);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        const size_t cores = std::max(1U, std::thread::hardware_concurrency());
        std::vector<std::jthread> threads;
        for (size_t helper = 1; helper < std::min(cores, chunks.size()); ++helper) {
            try {
                threads.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no further thread to be had: the ones there do the work
            }
        }
        work();
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
    return results;
}

// Hands the items of consecutive chunks to `place` with consecutive numbers from `first` on, in
// each chunk in order, the chunks on all cores: the records read from the chunks of a file go to
// their rows in the table at once. `itemsOf(chunk)` gives a chunk's items.
template <typename Chunk, typename ItemsOf, typename Place>
void PlaceChunkItems(std::vector<Chunk>& chunks, int first, ItemsOf itemsOf, Place place) {
    struct Part {
        Chunk* chunk;
        int first;
    };
    std::vector<Part> parts;
    parts.reserve(chunks.size());
    int next = first;
    for (Chunk& chunk : chunks) {
        parts.push_back({&chunk, next});
        next += static_cast<int>(itemsOf(chunk).size());
    }
    ProcessChunks<int>(parts, [&itemsOf, &place](const Part& part) {
        int number = part.first;
        for (auto& item : itemsOf(*part.chunk)) {
            place(number++, item);
        }
        return 0;
    });
}

}  // namespace tq
