#include "storage/file_in_pieces.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <memory>

namespace tq {

namespace {

constexpr size_t kNone = std::string_view::npos;

// A file opened for one thread, read at any position.
class RangeReader {
  public:
    explicit RangeReader(const std::string& path) : file_(QString::fromStdString(path)) {
        open_ = file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // False when the file ends before `count` bytes from `at`, or cannot be read.
    bool ReadExactly(size_t at, char* target, size_t count) {
        if (!open_ || !file_.seek(static_cast<qint64>(at))) {
            return false;
        }
        size_t filled = 0;
        while (filled < count) {
            const qint64 read = file_.read(target + filled, static_cast<qint64>(count - filled));
            if (read <= 0) {
                return false;
            }
            filled += static_cast<size_t>(read);
        }
        return true;
    }

  private:
    QFile file_;
    bool open_ = false;
};

// ChunkStartFrom on the whole file, read through a window around `from` that grows until the
// answer depends on no byte outside it: the line before the first line start at or after `from`
// and the accepted line must both lie whole in the window. nullopt when the file came short.
std::optional<size_t> ChunkStartInFile(const std::string& path, size_t fileSize, size_t from,
                                       const ChunkStart& startsChunk) {
    RangeReader file(path);
    size_t before = size_t{4} << 10;
    size_t after = size_t{64} << 10;
    std::string window;
    for (;;) {
        const size_t begin = from > before ? from - before : 0;
        const size_t end = std::min(fileSize, from + after);
        window.resize(end - begin);
        if (!file.ReadExactly(begin, window.data(), window.size())) {
            return std::nullopt;
        }
        const size_t at = ChunkStartFrom(window, from - begin, startsChunk);
        if (at == window.size()) {
            if (end == fileSize) {
                return fileSize;
            }
            after *= 4;
            continue;
        }
        // `from` lies after `begin`, and a line starts after it, or nothing would have been found.
        const size_t firstLineStart = window.find('\n', from - begin - 1) + 1;
        const bool previousWhole =
            begin == 0 || (firstLineStart >= 2 && window.rfind('\n', firstLineStart - 2) != kNone);
        if (!previousWhole) {
            before *= 4;
            continue;
        }
        if (end < fileSize && window.find('\n', at) == kNone) {
            after *= 4;
            continue;
        }
        return begin + at;
    }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// The last line start after the first one where a chunk may begin, with its line whole; 0 if
// there is none. The bytes begin at a line start.
size_t LastChunkStart(std::string_view bytes, const ChunkStart& startsChunk) {
    size_t lineFeed = bytes.rfind('\n');
    while (lineFeed != kNone && lineFeed > 0) {
        const size_t feedBefore = bytes.rfind('\n', lineFeed - 1);
        if (feedBefore == kNone) {
            return 0;
        }
        const size_t lineStart = feedBefore + 1;
        const std::string_view line =
            WithoutCarriageReturn(bytes.substr(lineStart, lineFeed - lineStart));
        if (startsChunk(line, LineBefore(bytes, lineStart))) {
            return lineStart;
        }
        lineFeed = feedBefore;
    }
    return 0;
}

}  // namespace

std::optional<std::vector<FileRegion>> RegionsOfFile(const std::string& path, const ChunkPlan& plan,
                                                     const ChunkStart& startsChunk) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ThrowReadError(path);
    }
    if (file.size() <= 0 || file.isSequential()) {
        return std::nullopt;
    }
    const auto size = static_cast<size_t>(file.size());
    // Several regions a core: the cores that finish first take the rest.
    constexpr size_t kRegionsPerChunk = 4;
    const size_t count =
        std::max<size_t>(1, std::min(ChunkCountFor(size, plan) * kRegionsPerChunk,
                                     size / std::max<size_t>(plan.minimumChunkBytes, 1)));
    std::vector<size_t> nominalStarts;
    for (size_t index = 1; index < count; ++index) {
        nominalStarts.push_back(size / count * index);
    }
    const std::vector<std::optional<size_t>> starts = ProcessChunks<std::optional<size_t>>(
        nominalStarts,
        [&](size_t from) { return ChunkStartInFile(path, size, from, startsChunk); });
    std::vector<FileRegion> regions;
    size_t begin = 0;
    for (const std::optional<size_t>& start : starts) {
        if (!start) {
            return std::nullopt;
        }
        // A record longer than a region leaves the next region nothing of its own.
        if (*start > begin && *start < size) {
            regions.push_back({begin, *start});
            begin = *start;
        }
    }
    regions.push_back({begin, size});
    return regions;
}

bool ReadRegionInPieces(const std::string& path, const FileRegion& region, size_t pieceBytes,
                        const ChunkStart& startsChunk,
                        const std::function<void(std::string_view)>& piece) {
    RangeReader file(path);
    size_t capacity = std::max<size_t>(pieceBytes, 1);
    auto memory = std::make_unique_for_overwrite<char[]>(capacity);
    size_t held = 0;                 // bytes at the start of the memory not yet handed on
    size_t heldFrom = region.begin;  // where in the file they come from
    for (;;) {
        const size_t wanted = std::min(capacity - held, region.end - (heldFrom + held));
        if (!file.ReadExactly(heldFrom + held, memory.get() + held, wanted)) {
            return false;
        }
        held += wanted;
        const std::string_view bytes(memory.get(), held);
        if (heldFrom + held == region.end) {
            piece(bytes);
            return true;
        }
        const size_t cut = LastChunkStart(bytes, startsChunk);
        if (cut == 0) {
            // Not one whole record in the memory: it grows.
            auto larger = std::make_unique_for_overwrite<char[]>(capacity * 2);
            std::memcpy(larger.get(), memory.get(), held);
            memory = std::move(larger);
            capacity *= 2;
            continue;
        }
        piece(bytes.substr(0, cut));
        std::memmove(memory.get(), memory.get() + cut, held - cut);
        held -= cut;
        heldFrom += cut;
    }
}

bool FileEndsAt(const std::string& path, size_t size) {
    QFile file(QString::fromStdString(path));
    char probe = 0;
    return file.open(QIODevice::ReadOnly) && file.size() == static_cast<qint64>(size) &&
           file.seek(static_cast<qint64>(size)) && file.read(&probe, 1) == 0;
}

}  // namespace tq
