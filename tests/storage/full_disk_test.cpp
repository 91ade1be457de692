/*
 * Checks WriteFileAtomically when a file size limit stops a write. Each case first writes an
 * original file, then writes its pieces under test::FileSizeLimit. The file must then hold either
 * the new bytes or the untouched original. A FileError with the German save message is expected
 * only when the write did not fit, and no file but ideen.xml may be left in the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "base/program_error.h"
#include "storage/text_file.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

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
            // The limit lives only inside this block, so reading the file and listing the folder
            // below run without it.
            const test::FileSizeLimit limit(kLimit);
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
        // In the fitting case, 412 'k' bytes plus CR LF make 414 bytes, under the 512 of kLimit,
        // so the file must hold them. The other cases must leave the 321-byte original.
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
