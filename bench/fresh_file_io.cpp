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

double WriteAndSyncFromFreshMemory(const std::string& source, const std::string& target) {
    const OpenFile from(source, O_RDONLY);
    const size_t size = from.Size();
    FreshBuffer buffer(size);
    ReadAll(from.Fd(), buffer.Data(), size);

    const auto start = std::chrono::steady_clock::now();
    WriteAndSync(target, buffer.Data(), size);
    const double seconds = SecondsSince(start);
    ::unlink(target.c_str());
    return seconds;
}

double ReplaceAndSyncFromFreshMemory(const std::string& source, const std::string& target) {
    const OpenFile from(source, O_RDONLY);
    const size_t size = from.Size();
    FreshBuffer buffer(size);
    ReadAll(from.Fd(), buffer.Data(), size);
    WriteAndSync(target, buffer.Data(), size);
    ::sync();
    // The program drops the pages of the file it replaces while it writes; here they go first.
    {
        const OpenFile old(target, O_RDONLY);
        ::posix_fadvise(old.Fd(), 0, 0, POSIX_FADV_DONTNEED);
    }

    const std::string replacement = target + ".new";
    const auto start = std::chrono::steady_clock::now();
    WriteAndSync(replacement, buffer.Data(), size);
    if (::rename(replacement.c_str(), target.c_str()) != 0) {
        ThrowErrno("rename " + replacement);
    }
    const double seconds = SecondsSince(start);
    ::unlink(target.c_str());
    return seconds;
}

}  // namespace tq::bench
