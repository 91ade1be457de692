#include <gtest/gtest.h>

#include <QDir>

#include "base/program_error.h"
#include "storage/text_file.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

TEST(TextFile, SplitLinesAcceptsCrLfAndLf) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (Lines{"a", ""}));
    EXPECT_EQ(SplitLines("a\rb\r\n"), (Lines{"a\rb"})) << "a lone CR is text";
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("\r\n"), Lines{""});
}

TEST(TextFile, WritesEveryLineWithCrLfAndReplacesTheWholeFile) {
    test::TempFolder folder;
    const std::string path = folder.File("datei.txt");
    WriteTextLines(path, {"erste", "", "dritte ä"});
    EXPECT_EQ(ReadWholeFile(path), "erste\r\n\r\ndritte ä\r\n");

    WriteTextLines(path, {"kurz"});
    EXPECT_EQ(ReadWholeFile(path), "kurz\r\n");
    EXPECT_EQ(QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files).size(), 1)
        << "no temporary file is left behind";
}

TEST(TextFile, FailuresRaiseGermanFileErrors) {
    test::TempFolder folder;
    EXPECT_THROW(ReadWholeFile(folder.File("fehlt.txt")), FileError);
    EXPECT_THROW(WriteTextLines(folder.File("fehlt/datei.txt"), {"x"}), FileError);
    EXPECT_FALSE(FileExists(folder.File("fehlt.txt")));
    try {
        ReadWholeFile(folder.File("fehlt.txt"));
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("konnte nicht gelesen werden"), std::string::npos);
    }
}

}  // namespace
}  // namespace tq
