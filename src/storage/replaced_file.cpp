#include "storage/replaced_file.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

namespace {

constexpr off_t kLargeFile = off_t{1} << 20;

// The threads that close replaced files. A thread that is done is joined at the next one; the
// rest are waited for when asked, and at the latest when the process ends normally.
class Closers {
  public:
    ~Closers() { WaitForAll(); }

    void Close(int fd) {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(running_, [](const Closer& closer) { return closer.done->load(); });
        auto done = std::make_shared<std::atomic<bool>>(false);
        try {
            running_.push_back({std::jthread([fd, done] {
                                    ::close(fd);
                                    done->store(true);
                                }),
                                done});
        } catch (const std::system_error&) {
            ::close(fd);  // no thread to be had: closed here
        }
    }

    void WaitForAll() {
        std::vector<Closer> running;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            running.swap(running_);
        }
        running.clear();  // joins
    }

  private:
    struct Closer {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex_;
    std::vector<Closer> running_;
};

Closers& TheClosers() {
    static Closers closers;
    return closers;
}

}  // namespace

ReplacedFile::ReplacedFile(const std::string& path) {
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0 || info.st_size < kLargeFile) {
        return;
    }
    TheClosers();  // made before the thread may need it, so that it outlives every user
    try {
        dropper_ = std::jthread([this, path] {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
                held_ = fd;
            }
        });
    } catch (const std::system_error&) {
        // no thread to be had: the replacement drops the pages and frees the blocks itself
    }
}

ReplacedFile::~ReplacedFile() {
    Finish();
    if (held_ >= 0) {
        ::close(held_);
    }
}

void ReplacedFile::Finish() {
    if (dropper_.joinable()) {
        dropper_.join();
    }
}

void ReplacedFile::LetGoAfterReplacement() {
    Finish();
    if (held_ >= 0) {
        TheClosers().Close(held_);
        held_ = -1;
    }
}

void WaitForReplacedFilesLetGo() {
    TheClosers().WaitForAll();
}

}  // namespace tq
