#include "fresh_file_io.h"

#include "storage/file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace tq::bench {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Memory straight from the kernel, never touched before: what a large malloc gives a process.
class FreshBuffer {
  public:
    explicit FreshBuffer(size_t size) : size_(std::max<size_t>(size, 1)) {
        data_ = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data_ == MAP_FAILED) {
            ThrowErrno("mmap");
        }
    }
    ~FreshBuffer() { ::munmap(data_, size_); }
    FreshBuffer(const FreshBuffer&) = delete;
    FreshBuffer& operator=(const FreshBuffer&) = delete;

    char* Data() { return static_cast<char*>(data_); }

  private:
    size_t size_;
    void* data_;
};

class OpenFile {
  public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (fd_ < 0) {
            ThrowErrno("open " + path);
        }
    }
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return fd_; }

    size_t Size() const {
        struct stat info = {};
        if (::fstat(fd_, &info) != 0) {
            ThrowErrno("fstat");
        }
        return static_cast<size_t>(info.st_size);
    }

  private:
    int fd_;
};

void ReadAll(int fd, char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ThrowErrno("read");
        }
        done += static_cast<size_t>(got);
    }
}

void WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            ThrowErrno("write");
        }
        done += static_cast<size_t>(put);
    }
}

// A whole file into a fresh buffer of its own.
void ReadFileFresh(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    const size_t size = file.Size();
    FreshBuffer buffer(size);
    ReadAll(file.Fd(), buffer.Data(), size);
}

void WriteAndSync(const std::string& path, const char* data, size_t size) {
    const OpenFile to(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    WriteAll(to.Fd(), data, size);
    if (::fdatasync(to.Fd()) != 0) {
        ThrowErrno("fdatasync " + path);
    }
}

}  // namespace

double ReadFilesIntoFreshMemory(const std::vector<std::string>& paths) {
    const auto oneAfterTheOther = std::chrono::steady_clock::now();
    for (const std::string& path : paths) {
        ReadFileFresh(path);
    }
    const double sequential = SecondsSince(oneAfterTheOther);

    const auto allAtOnce = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> readers;
        for (const std::string& path : paths) {
            readers.emplace_back([&path] { ReadFileFresh(path); });
        }
    }
    const double parallel = SecondsSince(allAtOnce);

    // The program's own way, where it is faster: on all cores into memory of its own.
    const auto asTheProgramReads = std::chrono::steady_clock::now();
    for (const std::string& path : paths) {
        const FileBytes bytes = ReadFileOnAllCores(path, kDatabaseChunks);
    }
    return std::min({sequential, parallel, SecondsSince(asTheProgramReads)});
}

namespace {

// Both write baselines start alike: the bytes in fresh memory, and `target` a synced copy of
// them whose pages are dropped from the cache, as the program drops those of the file it
// replaces while it writes. Writing that copy also lets the file system finish the work that
// earlier runs left it (freeing and discarding the blocks of removed files), which a plain sync
// before the run did not always wait for.
class WriteBaseline {
  public:
    WriteBaseline(const std::string& source, const std::string& target)
        : target_(target), replacement_(target + ".new") {
        const OpenFile from(source, O_RDONLY);
        size_ = from.Size();
        buffer_.emplace(size_);
        ReadAll(from.Fd(), buffer_->Data(), size_);
        WriteAndSync(target_, buffer_->Data(), size_);
        ::sync();
        const OpenFile old(target_, O_RDONLY);
        ::posix_fadvise(old.Fd(), 0, 0, POSIX_FADV_DONTNEED);
    }
    ~WriteBaseline() {
        ::unlink(replacement_.c_str());
        ::unlink(target_.c_str());
    }
    WriteBaseline(const WriteBaseline&) = delete;
    WriteBaseline& operator=(const WriteBaseline&) = delete;

    // The bytes written to a new file beside the copy and fdatasynced; then, when asked, renamed
    // over the copy. Returns the seconds taken.
    double Seconds(bool replace) {
        const auto start = std::chrono::steady_clock::now();
        WriteAndSync(replacement_, buffer_->Data(), size_);
        if (replace && ::rename(replacement_.c_str(), target_.c_str()) != 0) {
            ThrowErrno("rename " + replacement_);
        }
        return SecondsSince(start);
    }

  private:
    std::string target_;
    std::string replacement_;
    size_t size_ = 0;
    std::optional<FreshBuffer> buffer_;
};

}  // namespace

double WriteAndSyncFromFreshMemory(const std::string& source, const std::string& target) {
    WriteBaseline baseline(source, target);
    return baseline.Seconds(false);
}

double ReplaceAndSyncFromFreshMemory(const std::string& source, const std::string& target) {
    WriteBaseline baseline(source, target);
    return baseline.Seconds(true);
}

}  // namespace tq::bench
