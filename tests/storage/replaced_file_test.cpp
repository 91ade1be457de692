#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/replaced_file.h"
#include "storage/text_file.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

// What this process holds open inside the folder: a replaced file still held shows as its old
// path with " (deleted)".
std::vector<std::string> DescriptorsInto(const test::TempFolder& folder) {
    std::vector<std::string> held;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& entry :
         descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const std::string target = entry.symLinkTarget().toStdString();
        if (target.starts_with(folder.Path())) {
            held.push_back(target);
        }
    }
    return held;
}

std::string NumberedLines(size_t bytes) {
    std::string text;
    for (int line = 0; text.size() < bytes; ++line) {
        text += "<zeile>" + std::to_string(line) + "</zeile>\r\n";
    }
    return text;
}

// Odd-sized pieces, so that no piece ends where the system is told to start writing to disk.
void WriteInOddPieces(const PieceWriter& write, const std::string& bytes) {
    constexpr size_t kPiece = 1234567;
    for (size_t at = 0; at < bytes.size(); at += kPiece) {
        write(std::string_view(bytes).substr(at, kPiece));
    }
}

// A large file is held open across its replacement and let go afterwards: whatever way the save
// ends, nothing stays open once it is let go, and the folder holds the whole old or new file.
TEST(ReplacedFile, ALargeFileIsLetGoWhetherItsSaveSucceedsOrFails) {
    const std::string original = NumberedLines(size_t{3} << 20);
    const std::string replacement = NumberedLines(size_t{20} << 20);
    struct Case {
        const char* name;
        std::optional<rlim_t> sizeLimit;
        bool buildFails;
    };
    const Case cases[] = {
        {"the save succeeds", std::nullopt, false},
        {"building the file fails", std::nullopt, true},
        {"the disk fills up after the first writes to disk", rlim_t{12} << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.File("ideen.xml");
        WriteFileAtomically(path, original);
        const bool fails = c.sizeLimit || c.buildFails;
        try {
            std::optional<test::FileSizeLimit> limit;
            if (c.sizeLimit) {
                limit.emplace(*c.sizeLimit);
            }
            WriteFileAtomically(path, [&](const PieceWriter& write) {
                WriteInOddPieces(write, replacement.substr(0, replacement.size() / 2));
                if (c.buildFails) {
                    throw std::runtime_error("kein Speicher");
                }
                WriteInOddPieces(write, replacement.substr(replacement.size() / 2));
            });
            EXPECT_FALSE(fails) << "the save did not fail";
        } catch (const std::exception& error) {
            EXPECT_TRUE(fails) << error.what();
        }
        WaitForReplacedFilesLetGo();
        EXPECT_EQ(DescriptorsInto(folder), std::vector<std::string>{});
        EXPECT_TRUE(ReadWholeFile(path) == (fails ? original : replacement));
        EXPECT_EQ(QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files),
                  QStringList{QStringLiteral("ideen.xml")});
    }
}

// Saves one after the other, each replacing the file the one before wrote, before any was let
// go: every save holds and lets go its own old file, never the new one or another's.
TEST(ReplacedFile, SavesInQuickSuccessionEachLetGoOfTheirOwnOldFile) {
    test::TempFolder folder;
    const std::string path = folder.File("ideen.xml");
    const std::string other = folder.File("literatur.xml");
    WriteFileAtomically(other, NumberedLines(size_t{2} << 20));
    std::string last;
    for (int save = 0; save < 5; ++save) {
        last = NumberedLines((size_t{2} << 20) + static_cast<size_t>(save) * 1000);
        WriteFileAtomically(path, [&](const PieceWriter& write) { WriteInOddPieces(write, last); });
        WriteFileAtomically(other, NumberedLines(size_t{2} << 20));
        EXPECT_TRUE(ReadWholeFile(path) == last) << "save " << save;
    }
    WaitForReplacedFilesLetGo();
    EXPECT_EQ(DescriptorsInto(folder), std::vector<std::string>{});
    EXPECT_TRUE(ReadWholeFile(path) == last);
}

}  // namespace
}  // namespace tq
