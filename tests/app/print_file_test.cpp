/*
 * Checks that WriteAndOpenPrintFile writes the document lines into output.rtf in the given folder,
 * each followed by CRLF, and then hands that path to the seams' opener. The fake seams record
 * every open, message and pause, and each test reads its outcome from them. A normal run opens the
 * file and shows no message. A write failure shows a German message and opens nothing. A failed
 * open still leaves the written file on disk.
 */
#include "app/print_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/shell_open.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

// Three lines that must come back byte for byte, each ending in CRLF, so any rewriting of the
// escapes would show up.
const std::vector<std::string> kDocument = {"{\\rtf1\\ansi ", "\\par Gr\\'fc\\'dfe", "\\par }"};

TEST(PrintFileTest, TheDocumentReplacesAnEarlierOneAndIsOpened) {
    test::TempFolder folder;
    // An older document is put in place first, so the check below proves the file is replaced
    // rather than appended to.
    WriteFileAtomically(folder.File("output.rtf"), "{\\rtf1\\ansi \r\n\\par alt\r\n\\par }\r\n");
    test::FakeSeams seams;
    EXPECT_TRUE(WriteAndOpenPrintFile(folder.Path(), seams, kDocument));
    EXPECT_EQ(ReadWholeFile(folder.File("output.rtf")),
              "{\\rtf1\\ansi \r\n\\par Gr\\'fc\\'dfe\r\n\\par }\r\n");
    EXPECT_EQ(seams.opened, std::vector<std::string>{folder.File("output.rtf")});
    EXPECT_TRUE(seams.messages.empty());
}

TEST(PrintFileTest, AFileThatCannotBeWrittenIsToldAndTheEarlierOneNotOpened) {
    test::TempFolder folder;
    const std::string earlier = "{\\rtf1\\ansi \r\n\\par alt\r\n\\par }\r\n";
    WriteFileAtomically(folder.File("output.rtf"), earlier);
    test::FakeSeams seams;
    {
        // The folder is unwritable only inside this block; the checks below run after the guard is
        // gone.
        test::UnwritableFolder unwritable(folder.Path());
        EXPECT_FALSE(WriteAndOpenPrintFile(folder.Path(), seams, kDocument));
    }
    EXPECT_TRUE(seams.opened.empty());
    EXPECT_EQ(seams.messages, std::vector<std::string>{"Die Datei \"" + folder.File("output.rtf") +
                                                       "\" konnte nicht gespeichert werden."});
    // Tried once more after the slow-system pause.
    EXPECT_FALSE(seams.pauses.empty());
    // The failed write leaves the earlier document untouched.
    EXPECT_EQ(ReadWholeFile(folder.File("output.rtf")), earlier);
}

TEST(PrintFileTest, ADocumentTheDesktopCannotOpenIsTold) {
    test::TempFolder folder;
    test::FakeSeams seams;
    seams.openSucceeds = false;
    EXPECT_FALSE(WriteAndOpenPrintFile(folder.Path(), seams, kDocument));
    // Writing succeeded before the open failed, so the file stays on disk.
    EXPECT_TRUE(FileExists(folder.File("output.rtf")));
    EXPECT_EQ(seams.messages,
              std::vector<std::string>{CannotOpenMessage(folder.File("output.rtf"))});
}

}  // namespace
}  // namespace tq
