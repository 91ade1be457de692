#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <csignal>
#include <optional>
#include <string>

namespace tq::test {

// While it lives, no file of this process may grow beyond `bytes`: a write past that fails with
// EFBIG, as on a full disk, instead of ending the process with SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &oldAction_), 0);
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit_), 0);
        rlimit lowered = oldLimit_;
        lowered.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        sigaction(SIGXFSZ, &oldAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    struct sigaction oldAction_ = {};
    rlimit oldLimit_ = {};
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
