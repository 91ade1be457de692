/*
 * Chooses where a buffer is cut for parallel work. The chunk count comes from the cores and the
 * plan. Each equal-share cut point then moves forward to the next line start that the caller's
 * predicate accepts, judged together with the line before it.
 */
#include "storage/file_chunks.h"

#include <algorithm>

#include "storage/line_cursor.h"

namespace tq {

namespace {

size_t NextLineStart(std::string_view bytes, size_t position) {
    const size_t lineFeed = bytes.find('\n', position);
    return lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1;
}

}  // namespace

std::string_view LineBefore(std::string_view bytes, size_t lineStart) {
    if (lineStart == 0) {
        return {};
    }
    const size_t lineFeed = lineStart - 1;
    const size_t previousFeed =
        lineFeed == 0 ? std::string_view::npos : bytes.rfind('\n', lineFeed - 1);
    const size_t begin = previousFeed == std::string_view::npos ? 0 : previousFeed + 1;
    std::string_view line = bytes.substr(begin, lineFeed - begin);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

size_t ChunkStartFrom(std::string_view bytes, size_t from, const ChunkStart& startsChunk) {
    // Searching from from - 1 keeps `from` when it already starts a line: in "ab\ncd", from 3
    // stays 3.
    size_t lineStart = from == 0 ? 0 : NextLineStart(bytes, from - 1);
    std::string_view previous = LineBefore(bytes, lineStart);
    LineCursor lines(bytes.substr(lineStart));
    std::string_view line;
    while (lines.Next(line)) {
        if (startsChunk(line, previous)) {
            return lineStart;
        }
        lineStart = NextLineStart(bytes, lineStart);
        previous = line;
    }
    return bytes.size();
}

size_t ChunkCountFor(size_t byteCount, const ChunkPlan& plan) {
    const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    const size_t wanted = plan.maximumChunks == 0 ? cores : plan.maximumChunks;
    // 10 MiB with the default 4 MiB minimum gives 2, capping the count at two; 1 MiB gives 0,
    // which is raised to 1.
    const size_t bySize = byteCount / std::max<size_t>(plan.minimumChunkBytes, 1);
    return std::max<size_t>(1, std::min(wanted, bySize));
}

std::vector<std::string_view> CutIntoChunks(std::string_view bytes, const ChunkPlan& plan,
                                            const ChunkStart& startsChunk) {
    const size_t count = ChunkCountFor(bytes.size(), plan);
    std::vector<std::string_view> chunks;
    size_t begin = 0;
    for (size_t index = 1; index < count && begin < bytes.size(); ++index) {
        // begin + 1 keeps each cut after the previous one, so no chunk is empty when a long record
        // ran past the nominal point.
        const size_t nominal = std::max(bytes.size() / count * index, begin + 1);
        const size_t end = ChunkStartFrom(bytes, nominal, startsChunk);
        // No accepted start remains, so the rest is the last chunk and fewer than `count` chunks
        // may result.
        if (end >= bytes.size()) {
            break;
        }
        chunks.push_back(bytes.substr(begin, end - begin));
        begin = end;
    }
    chunks.push_back(bytes.substr(begin));
    return chunks;
}

}  // namespace tq
