/*
 * Tests how a citation style table is saved to and loaded from its text file, one cell per line
 * with CR LF endings, and how style names become file names in the "tqstyles" folder of the data
 * folder. Each test builds a `DataFolderState` that points at a fresh temporary folder. Saving,
 * loading and copying go through the real file functions, and the results are checked on the bytes
 * on disk. The later tests cover the folder's creation and the save done without asking under the
 * name in use. The last tests cover `CopyStyleIntoFolder`, which asks before replacing a different
 * file of the same name and leaves a file that already lies in the folder untouched.
 */
#include "references/style_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <string>
#include <vector>

#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// A style whose every cell tells where it lies, some with umlauts.
CitationStyleTable DistinctStyle() {
    CitationStyleTable style;
    for (int p = 1; p <= kStylePages; ++p) {
        for (int c = 1; c <= kStyleColumns; ++c) {
            for (int r = 1; r <= kStyleRows; ++r) {
                // The text names the cell's page, column and row, so a line found in the wrong
                // place shows where it came from. Rows 3, 6 and 9 also get " Größe", which puts
                // non-ASCII letters into the file.
                style.Cell(p, c, r) = "Zelle " + std::to_string(p) + "/" + std::to_string(c) + "/" +
                                      std::to_string(r) + (r % 3 == 0 ? " Größe" : "");
            }
        }
    }
    return style;
}

// Builds the bytes a well-formed style file should have: each line followed by CR LF, the last one
// included. An empty vector gives an empty string.
std::string CrLfFile(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// The host platform is `kOther` and the data folder is the temporary folder, so the style folder
// is the folder path plus "tqstyles/" with a forward slash.
class StyleFileTest : public testing::Test {
  protected:
    StyleFileTest() {
        folders.HostPlatform = Platform::kOther;
        folders.DataFolder = folder.Path();
    }

    std::string StyleFolder() const { return folder.Path() + "tqstyles/"; }

    test::TempFolder folder;
    DataFolderState folders;
};

TEST_F(StyleFileTest, WrittenAndReadBackByteForByte) {
    const CitationStyleTable style = DistinctStyle();
    const std::string path = folder.File("eigen.tqstyle");
    SaveCitationStyle(style, path);

    const std::string bytes = ReadWholeFile(path);
    const std::vector<std::string> lines = SplitLines(bytes);
    // The asserted lines below imply 5 pages of 4 columns of 10 rows, so 200 cells and 200 lines.
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(bytes, CrLfFile(lines)) << "CR LF after every line, the last included";
    // Pages of 40 lines, columns of 10 within a page.
    EXPECT_EQ(lines[0], "Zelle 1/1/1");
    // A cell's line index is (page-1)*40 + (column-1)*10 + (row-1). For example, 92 = 80 + 10 + 2
    // gives page 3, column 2, row 3, and row 3 is a multiple of three, so that cell ends in "
    // Größe".
    EXPECT_EQ(lines[10], "Zelle 1/2/1");
    EXPECT_EQ(lines[39], "Zelle 1/4/10");
    EXPECT_EQ(lines[40], "Zelle 2/1/1");
    EXPECT_EQ(lines[92], "Zelle 3/2/3 Größe");
    EXPECT_EQ(lines[160], "Zelle 5/1/1");
    EXPECT_EQ(lines[167], "Zelle 5/1/8");
    EXPECT_EQ(lines[199], "Zelle 5/4/10");

    // The round trip must be exact: loading into a fresh table gives the saved table, and saving
    // that table again gives the same bytes.
    CitationStyleTable read;
    LoadCitationStyle(read, path);
    EXPECT_EQ(read, style);
    SaveCitationStyle(read, path);
    EXPECT_EQ(ReadWholeFile(path), bytes);
}

TEST_F(StyleFileTest, ReadingForgivesShortLongLfAndBomFiles) {
    // `StyleFileLines` gives the 200 lines in file order without line ends. The variants below are
    // built from them.
    const std::vector<std::string> all = StyleFileLines(DistinctStyle());
    const std::vector<std::string> first150(all.begin(), all.begin() + 150);
    std::vector<std::string> longer = all;
    longer.insert(longer.end(), {"überzählig", "noch eine"});
    std::string lfOnly;
    for (const auto& line : all) {
        lfOnly += line + "\n";
    }

    struct Case {
        const char* what;
        std::string bytes;
        int filledLines;
    };
    // `filledLines` is how many leading lines the file supplies. Lines past 200 are dropped, a
    // lone LF counts as a line end, the byte-order mark is not taken into the first cell, and an
    // empty file fills nothing.
    const Case cases[] = {
        {"150 lines", CrLfFile(first150), 150},
        {"extra lines", CrLfFile(longer), 200},
        {"LF only", lfOnly, 200},
        {"byte-order mark", "\xEF\xBB\xBF" + CrLfFile(all), 200},
        {"empty file", "", 0},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File("stil.tqstyle");
        WriteFileAtomically(path, c.bytes);
        // Whatever the table held before must not survive in the cells the file leaves empty.
        CitationStyleTable style = DistinctStyle();
        LoadCitationStyle(style, path);
        const std::vector<std::string> lines = StyleFileLines(style);
        for (size_t i = 0; i < lines.size(); ++i) {
            // The table starts filled with distinct text, so a cell left unchanged by the load
            // would show up here as a wrong non-empty line.
            const std::string expected = static_cast<int>(i) < c.filledLines ? all[i] : "";
            ASSERT_EQ(lines[i], expected) << c.what << ", line " << i + 1;
        }
    }
}

TEST_F(StyleFileTest, ALineBreakInACellBecomesOneBlank) {
    CitationStyleTable style;
    // CR LF, lone LF and lone CR are each turned into a single blank, so "a\r\nb\nc\rd" is saved
    // as "a b c d" and the cell cannot split into extra file lines.
    style.Cell(kBookTemplate, kTemplateTextBefore, 1) = "a\r\nb\nc\rd";
    style.Cell(kBookTemplate, kTemplateTextBefore, 2) = "danach";
    style.Option(kEtal) = " et al.";
    const std::string path = folder.File("umbruch.tqstyle");
    SaveCitationStyle(style, path);

    const std::vector<std::string> lines = ReadTextLines(path);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[10], "a b c d");
    EXPECT_EQ(lines[11], "danach");
    // The `kEtal` option lies at index 165, which is page 5, column 1, row 6 under the index rule
    // above.
    EXPECT_EQ(lines[165], " et al.");

    // A lone CR that a file brings along is no line break of the file, but no cell keeps it.
    CitationStyleTable read;
    ApplyStyleFileLines(read, {"x\ry"});
    EXPECT_EQ(read.Cell(kBookTemplate, kTemplateFormat, 1), "x y");
}

TEST_F(StyleFileTest, FilesThatCannotBeReadOrWrittenRaiseGermanErrors) {
    CitationStyleTable style = DistinctStyle();
    try {
        LoadCitationStyle(style, folder.File("fehlt.tqstyle"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("konnte nicht gelesen werden"), std::string::npos);
    }
    // The load throws before touching the table, so a missing file keeps every cell as it was.
    EXPECT_EQ(style, DistinctStyle()) << "a failed read changes nothing";

    // Saving does not create the style folder. `EnsureStyleFolder` has to run first, and
    // `StyleFilePath` then gives the path inside it.
    EXPECT_THROW(SaveCitationStyle(style, StyleFolder() + "AER.tqstyle"), FileError)
        << "the folder is not there yet";
    EnsureStyleFolder(folders);
    SaveCitationStyle(style, StyleFilePath(folders, "AER.tqstyle"));
    EXPECT_TRUE(FileExists(StyleFolder() + "AER.tqstyle"));
}

TEST_F(StyleFileTest, NamesBecomeFileNamesInsideTheStyleFolder) {
    struct Allowed {
        const char* typed;
        const char* fileName;
    };
    const Allowed allowed[] = {
        {"AER", "AER.tqstyle"},
        {"AER.tqstyle", "AER.tqstyle"},
        {"mein.tqstyle.alt", "mein.tqstyle.alt"},
        {"Zitierweise ÄÖÜ", "Zitierweise ÄÖÜ.tqstyle"},
        {"v1.2", "v1.2.tqstyle"},
    };
    for (const Allowed& a : allowed) {
        // The cases show that ".tqstyle" is appended to "AER" and "v1.2" but not to names that
        // already contain it, even when it is followed by a further suffix.
        const std::string fileName = StyleFileNameFor(a.typed);
        EXPECT_EQ(fileName, a.fileName) << a.typed;
        EXPECT_EQ(StyleFilePath(folders, fileName), StyleFolder() + a.fileName) << a.typed;
    }

    // Each of these names must be refused both as typed and after `StyleFileNameFor`, so appending
    // the suffix never lets a separator, a "..", a control character or an empty name through.
    const std::string refused[] = {
        "",
        "../x",
        "a/b",
        "a\\b",
        "..",
        ".",
        "x..y",
        "x\x01",
        std::string("x\0y", 3),
        "x\x7F",
        "\t",
        "/etc/passwd",
        "C:\\Windows\\win.ini",
    };
    for (const std::string& name : refused) {
        EXPECT_THROW(StyleFilePath(folders, name), StyleNameError) << name;
        EXPECT_THROW(StyleFilePath(folders, StyleFileNameFor(name)), StyleNameError) << name;
    }
    EXPECT_EQ(StyleFileNameFor(""), "") << "an empty name is not saved as a hidden file";

    try {
        // The message quotes the name with the control character shown as "?".
        StyleFilePath(folders, "../a\x01");
        ADD_FAILURE() << "no error";
    } catch (const StyleNameError& error) {
        EXPECT_STREQ(error.what(),
                     "Der Name \"../a?\" kann nicht als Name einer Zitierrichtlinie verwendet "
                     "werden. Er muss eine Datei im Ordner \"tqstyles\" benennen und darf weder "
                     "\"/\" noch \"\\\" noch \"..\" noch Steuerzeichen enthalten.");
    }
}

TEST_F(StyleFileTest, TheStyleFolderFollowsThePlatform) {
    // On Windows the data folder and the style folder are joined with backslashes, and a
    // backslash-".." name is refused just like the slash form.
    folders.HostPlatform = Platform::kWindows;
    folders.DataFolder = "C:\\Daten\\";
    EXPECT_EQ(StyleFolderPath(folders), "C:\\Daten\\tqstyles\\");
    EXPECT_EQ(StyleFilePath(folders, "AER.tqstyle"), "C:\\Daten\\tqstyles\\AER.tqstyle");
    EXPECT_THROW(StyleFilePath(folders, "..\\AER.tqstyle"), StyleNameError);
}

TEST_F(StyleFileTest, EnsureStyleFolderCreatesItOnce) {
    EnsureStyleFolder(folders);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(StyleFolder())).isDir());
    WriteFileAtomically(StyleFolder() + "AER.tqstyle", "bleibt\r\n");
    // A second call on an existing folder must leave the files in it alone.
    EnsureStyleFolder(folders);
    EXPECT_EQ(ReadWholeFile(StyleFolder() + "AER.tqstyle"), "bleibt\r\n");

    test::TempFolder blocked;
    // A plain file named "tqstyles" blocks the folder, so creating it fails with `FileError`
    // rather than passing silently.
    WriteFileAtomically(blocked.File("tqstyles"), "eine Datei, kein Ordner");
    folders.DataFolder = blocked.Path();
    EXPECT_THROW(EnsureStyleFolder(folders), FileError);
}

// Saved without asking, the style goes to the file of the name in use ("AER.tqstyle" while the
// settings name none), and nowhere while it has none.
TEST_F(StyleFileTest, SavedUnderTheNameInUseOrNotAtAll) {
    ProgramState state;
    state.HostPlatform = Platform::kOther;
    state.DataFolder = folder.Path();
    state.StyleTable = DistinctStyle();
    test::FakeSeams seams;
    // The settings name no style here, so the name in use falls back to "AER.tqstyle".
    EXPECT_EQ(StyleNameInUse(state.Settings), "AER.tqstyle");
    EXPECT_TRUE(SaveStyleUnderNameInUse(seams, state));
    EXPECT_EQ(ReadWholeFile(StyleFolder() + "AER.tqstyle"),
              CrLfFile(StyleFileLines(DistinctStyle())));

    SetStyleNameInUse(state.Settings, "");
    // With an empty name nothing is saved, the folder still holds only the earlier file, and no
    // question is put through the seams.
    EXPECT_FALSE(SaveStyleUnderNameInUse(seams, state));
    EXPECT_EQ(QDir(QString::fromStdString(StyleFolder())).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(seams.questions.empty());
}

// Reads the file's inode through `stat`. A file that was rewritten through a replacing write would
// show a different number.
ino_t Inode(const std::string& path) {
    struct stat info = {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

const auto kNeverReplace = [](const std::string&) { return false; };
const auto kAlwaysReplace = [](const std::string&) { return true; };

TEST_F(StyleFileTest, AStyleChosenOutsideIsCopiedIn) {
    test::TempFolder elsewhere;
    const std::string chosen = elsewhere.File("Fremd.tqstyle");
    const std::string bytes = CrLfFile(StyleFileLines(DistinctStyle()));
    WriteFileAtomically(chosen, bytes);

    std::vector<std::string> asked;
    bool replace = false;
    // Records every file name the copy asks about, and answers with whatever `replace` holds at
    // that moment.
    const auto mayReplace = [&](const std::string& name) {
        asked.push_back(name);
        return replace;
    };

    // The folder is made when it is missing.
    EXPECT_EQ(CopyStyleIntoFolder(folders, chosen, mayReplace), "Fremd.tqstyle");
    EXPECT_EQ(ReadWholeFile(StyleFolder() + "Fremd.tqstyle"), bytes);
    EXPECT_EQ(ReadWholeFile(chosen), bytes) << "the chosen file stays";
    // The same bytes again replace nothing that differs, so nothing is asked.
    EXPECT_EQ(CopyStyleIntoFolder(folders, chosen, mayReplace), "Fremd.tqstyle");
    EXPECT_TRUE(asked.empty());

    // A different file of the same name is replaced only when the answer allows it.
    WriteFileAtomically(chosen, "neu\r\n");
    // The answer is no, so the copy returns `nullopt` and the folder keeps the old bytes. The name
    // was asked exactly once.
    EXPECT_EQ(CopyStyleIntoFolder(folders, chosen, mayReplace), std::nullopt);
    EXPECT_EQ(asked, std::vector<std::string>{"Fremd.tqstyle"});
    EXPECT_EQ(ReadWholeFile(StyleFolder() + "Fremd.tqstyle"), bytes);
    replace = true;
    EXPECT_EQ(CopyStyleIntoFolder(folders, chosen, mayReplace), "Fremd.tqstyle");
    EXPECT_EQ(asked.size(), 2U);
    EXPECT_EQ(ReadWholeFile(StyleFolder() + "Fremd.tqstyle"), "neu\r\n");
    EXPECT_EQ(QDir(QString::fromStdString(StyleFolder())).entryList(QDir::Files).size(), 1);

    // One in a folder below the style folder lies outside it too.
    const std::string below = StyleFolder() + "alt/Alt.tqstyle";
    QDir().mkpath(QString::fromStdString(StyleFolder() + "alt"));
    WriteFileAtomically(below, "alt\r\n");
    // A file in a subfolder of the style folder is copied to the top level under its own base
    // name, with no question because no file of that name exists there yet.
    EXPECT_EQ(CopyStyleIntoFolder(folders, below, mayReplace), "Alt.tqstyle");
    EXPECT_EQ(ReadWholeFile(StyleFolder() + "Alt.tqstyle"), "alt\r\n");
}

TEST_F(StyleFileTest, AStyleChosenInsideIsLeftAlone) {
    EnsureStyleFolder(folders);
    const std::string inside = StyleFolder() + "AER.tqstyle";
    WriteFileAtomically(inside, "eigen\r\n");
    const ino_t before = Inode(inside);

    // A file written over by itself would get a new inode (numbers may be reused, so each
    // choice is looked at on its own).
    EXPECT_EQ(CopyStyleIntoFolder(folders, inside, kNeverReplace), "AER.tqstyle");
    EXPECT_EQ(Inode(inside), before);
    // A path that goes down, up through "..", and down again names the same file, and must also be
    // recognised as already inside the folder.
    EXPECT_EQ(CopyStyleIntoFolder(folders, folder.Path() + "tqstyles/../tqstyles/AER.tqstyle",
                                  kNeverReplace),
              "AER.tqstyle");
    EXPECT_EQ(Inode(inside), before);
    EXPECT_EQ(ReadWholeFile(inside), "eigen\r\n");
}

TEST_F(StyleFileTest, ACopyThatCannotBeMadeReplacesNothing) {
    EnsureStyleFolder(folders);
    WriteFileAtomically(StyleFolder() + "Fremd.tqstyle", "bleibt\r\n");
    test::TempFolder elsewhere;

    // The chosen file does not exist. The copy throws `FileError` before anything happens to the
    // file of the same name in the folder, even though replacing is allowed.
    EXPECT_THROW(CopyStyleIntoFolder(folders, elsewhere.File("Fremd.tqstyle"), kAlwaysReplace),
                 FileError);
    EXPECT_EQ(ReadWholeFile(StyleFolder() + "Fremd.tqstyle"), "bleibt\r\n");

    const std::string badName = elsewhere.File("x\x01.tqstyle");
    WriteFileAtomically(badName, "fremd\r\n");
    // The control character in the base name makes the copy throw `StyleNameError`, and no second
    // file appears in the folder.
    EXPECT_THROW(CopyStyleIntoFolder(folders, badName, kAlwaysReplace), StyleNameError);
    EXPECT_EQ(QDir(QString::fromStdString(StyleFolder())).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace tq
