#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <csignal>
#include <string>
#include <vector>

#include "storage/program_error.h"
#include "storage/text_file.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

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

constexpr rlim_t kLimit = 512;

TEST(FullDisk, AWriteThatDoesNotFitLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        bool fits;
    };
    // Qt buffers up to 16 KB itself: the small file reaches the disk only when it is committed.
    const Case cases[] = {
        {"a small file", {std::string(kLimit + 300, 's')}, false},
        {"a large file in pieces",
         {std::string(20000, 'a'), std::string(30000, 'b'), "</daten>\r\n"},
         false},
        {"a file within the limit", {std::string(kLimit - 100, 'k'), "\r\n"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.File("ideen.xml");
        const std::string original = "<daten>\r\n" + std::string(300, 'o') + "\r\n</daten>\r\n";
        WriteFileAtomically(path, original);

        std::string thrown;
        {
            const FileSizeLimit limit(kLimit);
            try {
                WriteFileAtomically(path, c.pieces);
            } catch (const FileError& error) {
                thrown = error.what();
            }
        }

        std::string written;
        for (const std::string& piece : c.pieces) {
            written += piece;
        }
        EXPECT_EQ(ReadWholeFile(path), c.fits ? written : original);
        EXPECT_EQ(thrown,
                  c.fits ? "" : "Die Datei \"" + path + "\" konnte nicht gespeichert werden.");
        EXPECT_EQ(QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files),
                  QStringList{"ideen.xml"})
            << "no temporary file is left behind";
    }
}

}  // namespace
}  // namespace tq
