/*
 * Checks the text file helpers: splitting bytes into lines, writing lines with CRLF, replacing a
 * whole file through an atomic write, and raising FileError with a German message when reading or
 * writing fails. The last test puts a symbolic link where a file is to be written and checks, by
 * the kind of file and by where the link leads, whether the write follows the link, replaces it,
 * or fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/program_error.h"
#include "storage/text_file.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

TEST(TextFile, SplitLinesAcceptsCrLfAndLf) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
    // A final line break ends the last line without adding an empty one, and an empty input has no
    // lines.
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (Lines{"a", ""}));
    // Only CRLF or LF end a line; a lone CR stays inside the line.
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
    // A shorter write replaces the old content entirely, and the folder holds only the target file
    // afterwards.
    EXPECT_EQ(QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files).size(), 1)
        << "no temporary file is left behind";
}

TEST(TextFile, FailuresRaiseGermanFileErrors) {
    test::TempFolder folder;
    EXPECT_THROW(ReadWholeFile(folder.File("fehlt.txt")), FileError);
    // Writing into a folder that does not exist throws instead of creating it.
    EXPECT_THROW(WriteTextLines(folder.File("fehlt/datei.txt"), {"x"}), FileError);
    EXPECT_FALSE(FileExists(folder.File("fehlt.txt")));
    try {
        ReadWholeFile(folder.File("fehlt.txt"));
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("konnte nicht gelesen werden"), std::string::npos);
    }
}

// A link at the written path, by where it leads and what kind of file is written: a kept file
// follows it only to a file in the link's own folder or below it; a created file replaces it.
TEST(TextFile, ALinkAtTheFileIsFollowedOrReplacedByTheKindOfFile) {
    // One row per kind of link target and kind of file, with whether the link is followed and
    // whether the write succeeds.
    struct Case {
        const char* target;  // relative to the data folder; "" for a file outside it
        FileKind kind;
        bool followed;
        bool written;
    };
    const Case cases[] = {
        {"gemeinsam/ideen.tree", FileKind::Kept, true, true},
        {"", FileKind::Kept, false, false},
        {"fehlt/ideen.tree", FileKind::Kept, false, false},
        {"gemeinsam/ideen.tree", FileKind::Created, false, true},
        {"", FileKind::Created, false, true},
        {"fehlt/ideen.tree", FileKind::Created, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.target) + (row.kind == FileKind::Kept ? " kept" : " created"));
        test::TempFolder data;
        test::TempFolder elsewhere;
        QDir().mkpath(QString::fromStdString(data.File("gemeinsam")));
        // An empty target stands for a file in a second temporary folder outside the data folder.
        const std::string target =
            *row.target == '\0' ? elsewhere.File("fremd.tree") : data.File(row.target);
        // The target's folder is missing in the "fehlt" rows, so their link dangles.
        if (QFileInfo(QString::fromStdString(target)).absoluteDir().exists()) {
            WriteFileAtomically(target, "alt");
        }
        const std::string path = data.File("ideen.tree");
        ASSERT_TRUE(QFile::link(QString::fromStdString(target), QString::fromStdString(path)));

        bool failed = false;
        try {
            // The kind decides the outcome: a kept file writes through a link only when it leads
            // into the link's own folder or below, otherwise it fails; a created file always
            // replaces the link.
            WriteFileAtomically(path, std::string_view("neu"), row.kind);
        } catch (const FileError&) {
            failed = true;
        }

        EXPECT_EQ(failed, !row.written);
        // The path is still a link when the write failed or went through it, and a plain file when
        // a created file replaced it.
        EXPECT_EQ(QFileInfo(QString::fromStdString(path)).isSymLink(),
                  !row.written || row.followed);
        if (FileExists(target)) {
            // A target the write did not follow keeps its old content.
            EXPECT_EQ(ReadWholeFile(target), row.followed ? "neu" : "alt");
        }
        if (row.written) {
            EXPECT_EQ(ReadWholeFile(path), "neu");
        }
    }
}

}  // namespace
}  // namespace tq
