#include "storage/file_bytes.h"

#include <QFile>
#include <algorithm>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "storage/text_file.h"

namespace tq {

namespace {

struct ByteRange {
    qint64 begin = 0;
    qint64 size = 0;
};

// Each reader opens the file for itself, so no position is shared between threads.
bool ReadRange(const QString& path, const ByteRange& range, char* target) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(range.begin)) {
        return false;
    }
    qint64 filled = 0;
    while (filled < range.size) {
        const qint64 read = file.read(target + filled, range.size - filled);
        if (read <= 0) {
            return false;
        }
        filled += read;
    }
    return true;
}

// The plain way, for the files that cannot be read in ranges.
FileBytes ReadInOnePiece(const std::string& path) {
    return FileBytes(ReadWholeFile(path));
}

#ifdef __linux__
// Below this, the allocator's own memory serves as well.
constexpr size_t kSmallestMappedFile = size_t{4} << 20;
#endif

#ifdef __linux__
// Unmapping a hundred megabytes frees page after page on one core, for longer than reading them
// took; the pages of parts are freed on all cores at once, leaving the unmapping little to do.
void GiveBackPagesOnAllCores(char* data, size_t size) {
    const auto pageSize = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t count = ChunkCountFor(size, {});
    const size_t partSize = (size / count + pageSize - 1) / pageSize * pageSize;
    std::vector<size_t> parts;
    for (size_t begin = 0; begin < size; begin += partSize) {
        parts.push_back(begin);
    }
    ProcessChunks<char>(parts, [&](size_t begin) {
        ::madvise(data + begin, std::min(partSize, size - begin), MADV_DONTNEED);
        return char{0};
    });
}
#endif

}  // namespace

FileBytes::FileMemory FileBytes::AllocateFileMemory(size_t size) {
#ifdef __linux__
    if (size >= kSmallestMappedFile) {
        void* mapped =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            throw std::bad_alloc();
        }
        // No huge pages: on a virtual machine, whose host takes back memory in blocks of that
        // size, the faults of huge pages were slow and erratic, and reading took twice as long.
        return FileMemory(static_cast<char*>(mapped), ReleaseFileMemory{size});
    }
#endif
    return FileMemory(new char[size], ReleaseFileMemory{0});
}

void ReleaseFileMemory::operator()(char* data) const {
#ifdef __linux__
    if (size != 0) {
        try {
            GiveBackPagesOnAllCores(data, size);
        } catch (...) {
            // The unmapping alone gives back every page as well, only more slowly.
        }
        ::munmap(data, size);
        return;
    }
#endif
    delete[] data;
}

FileBytes ReadFileOnAllCores(const std::string& path, const ChunkPlan& plan) {
    const QString name = QString::fromStdString(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        ThrowReadError(path);
    }
    const qint64 size = file.size();
    if (size <= 0 || file.isSequential()) {
        return ReadInOnePiece(path);  // nothing to split, or no size known in advance
    }
    FileBytes bytes(static_cast<size_t>(size));
    const auto count = static_cast<qint64>(ChunkCountFor(static_cast<size_t>(size), plan));
    std::vector<ByteRange> ranges;
    for (qint64 index = 0; index < count; ++index) {
        const qint64 begin = size / count * index;
        const qint64 end = index + 1 == count ? size : size / count * (index + 1);
        ranges.push_back({begin, end - begin});
    }
    const std::vector<char> complete = ProcessChunks<char>(ranges, [&](const ByteRange& range) {
        return static_cast<char>(ReadRange(name, range, bytes.Data() + range.begin));
    });
    // A range that came short, or a file that grew meanwhile, is read again as a whole.
    char probe = 0;
    const bool grew = file.seek(size) && file.read(&probe, 1) > 0;
    if (grew || std::find(complete.begin(), complete.end(), 0) != complete.end()) {
        return ReadInOnePiece(path);
    }
    return bytes;
}

}  // namespace tq
