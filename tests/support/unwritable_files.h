#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <csignal>
#include <optional>
#include <string>

namespace tq::test {

// While it lives, no file of this process may grow beyond `bytes`: the kernel refuses the write
// as it does on a full disk (EFBIG instead of ENOSPC), also for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Past the limit the kernel would also end the process with SIGXFSZ.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// A data folder that cannot be written, as after "chmod 555": read-only, and since permissions do
// not stop root, no file may grow either while it lives.
class UnwritableFolder {
  public:
    explicit UnwritableFolder(const std::string& folder) : folder_(QString::fromStdString(folder)) {
        if (geteuid() == 0) {
            sizeLimit_.emplace(0);
        }
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    ~UnwritableFolder() {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  private:
    QString folder_;
    std::optional<FileSizeLimit> sizeLimit_;
};

}  // namespace tq::test
