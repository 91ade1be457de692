#include "notes/file_links.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// The question and message texts are compared verbatim with what the seams recorded, including the
// trailing carriage return of kOutsideQuestion.
constexpr const char* kBlankQuestion =
    "Der Dateiname enthält ein Leerzeichen. Der Verweis wird nicht funktionieren. Soll das "
    "korrigiert werden?";
constexpr const char* kOutsideQuestion =
    "Die Datei befindet sich nicht im /files - Unterverzeichnis\r";
constexpr const char* kExistsAlready = "Diese Datei (eine Datei dieses Namens) existiert bereits";

// The parent folders are made first, because World leaves the files folder unmade.
void WriteFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Resolves links and dot segments, so the expected document can be compared with what
// LinkedDocument returns; for a missing file Qt gives an empty path.
std::string Canonical(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).canonicalFilePath().toStdString();
}

// A data folder of its own, with the files folder not yet made.
struct World {
    // kOther makes the paths use "/" as the separator.
    World() {
        state.DataFolder = folder.Path();
        state.HostPlatform = Platform::kOther;
    }
    std::string Files(const std::string& name) const { return folder.File("files/" + name); }

    test::TempFolder folder;
    ProgramState state;
    test::FakeSeams seams;
};

// The files folder is the data folder, which already ends in the separator, followed by "files"
// and the platform's separator.
TEST(FileLinks, TheFilesFolderLiesInTheDataFolder) {
    ProgramState state;
    state.DataFolder = "/daten/";
    state.HostPlatform = Platform::kOther;
    EXPECT_EQ(FilesFolder(state), "/daten/files/");
    state.DataFolder = "C:\\Daten\\";
    state.HostPlatform = Platform::kWindows;
    EXPECT_EQ(FilesFolder(state), "C:\\Daten\\files\\");
}

TEST(FileLinks, ALinkedDocumentMustExistInsideTheFilesFolder) {
    World world;
    WriteFile(world.Files("Bericht.pdf"), "bericht");
    WriteFile(world.Files("sub/Teil.txt"), "teil");
    WriteFile(world.folder.File("geheim.txt"), "geheim");
    WriteFile(world.folder.File("files2/nah.txt"), "nah");
    // "raus" points out of the files folder and "rein" to a file inside it, so only the target of
    // a link decides.
    fs::create_symlink("../geheim.txt", world.Files("raus"));
    fs::create_symlink("Bericht.pdf", world.Files("rein"));
    const std::string bericht = Canonical(world.Files("Bericht.pdf"));

    struct Case {
        std::string below;
        std::optional<std::string> document;
    };
    // A link is accepted if it resolves inside the files folder, even through "sub/.." or a
    // symbolic link; a folder, a missing file or an empty path gives no document.
    const Case cases[] = {
        {"Bericht.pdf", bericht},
        {"sub/Teil.txt", Canonical(world.Files("sub/Teil.txt"))},
        {"sub/../Bericht.pdf", bericht},
        {"rein", bericht},
        {"../geheim.txt", std::nullopt},
        {"sub/../../geheim.txt", std::nullopt},
        // A sibling folder whose name merely begins like the files folder's.
        {"../files2/nah.txt", std::nullopt},
        {"raus", std::nullopt},
        {"Fehlt.pdf", std::nullopt},
        {"sub", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinkedDocument(world.state, c.below), c.document) << c.below;
    }
}

TEST(FileLinks, OnlyTheFirstLinkOfAParagraphCanBeTaken) {
    struct Case {
        QStringView line;
        int column;
        std::optional<QString> link;
    };
    const QString a = QStringLiteral("file://a.pdf");
    const QString bericht = QStringLiteral("file://Bericht.pdf");
    const Case cases[] = {
        // The link takes columns 0 to 11; the caret counts from its third character on and may
        // stand one past its end.
        {u"file://a.pdf", 0, std::nullopt},
        {u"file://a.pdf", 1, std::nullopt},
        {u"file://a.pdf", 2, a},
        {u"file://a.pdf", 12, a},
        {u"file://a.pdf", 13, a},
        {u"file://a.pdf", 14, std::nullopt},
        {u"Siehe file://Bericht.pdf dort", 7, std::nullopt},
        {u"Siehe file://Bericht.pdf dort", 8, bericht},
        {u"Siehe file://Bericht.pdf dort", 25, bericht},
        {u"Siehe file://Bericht.pdf dort", 26, std::nullopt},
        // Leading blanks are trimmed away without the column moving along.
        {u"\t  file://a.pdf", 2, a},
        {u"\t  file://a.pdf", 14, std::nullopt},
        {u"Text\tfile://a.pdf\tmehr", 6, std::nullopt},
        {u"Text\tfile://a.pdf\tmehr", 7, a},
        {u"Text\tfile://a.pdf\tmehr", 18, a},
        {u"Text\tfile://a.pdf\tmehr", 19, std::nullopt},
        {u"file://a.pdf file://b.pdf", 5, a},
        {u"file://a.pdf file://b.pdf", 13, a},
        {u"file://a.pdf file://b.pdf", 16, std::nullopt},
        {u"file://a.pdf file://b.pdf", 24, std::nullopt},
        {u"FILE://a.pdf", 5, std::nullopt},
        {u"Keine Verknüpfung", 3, std::nullopt},
        {u"", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileLinkAtColumn(c.line, c.column), c.link)
            << c.line.toString().toStdString() << " at column " << c.column;
    }
}

// A document already in the files folder is linked by its path below that folder, without a
// trailing blank, without any question, and with its files left as they were.
TEST(FileLinks, ADocumentInTheFilesFolderIsLinkedWhereItIs) {
    World world;
    WriteFile(world.Files("sub/Teil.txt"), "teil");
    WriteFile(world.Files("Bericht.pdf"), "bericht");
    struct Case {
        std::string path;
        std::string link;
    };
    const Case cases[] = {
        {world.Files("Bericht.pdf"), "file://Bericht.pdf"},
        {world.Files("sub/Teil.txt"), "file://sub/Teil.txt"},
        {world.folder.File("aussen/../files/sub/Teil.txt"), "file://sub/Teil.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeFileLink(world.state, c.path, false, world.seams), c.link) << c.path;
    }
    EXPECT_TRUE(world.seams.buttonQuestions.empty());
    EXPECT_TRUE(world.seams.questions.empty());
    EXPECT_TRUE(world.seams.messages.empty());
    EXPECT_EQ(ReadFile(world.Files("sub/Teil.txt")), "teil");
    EXPECT_EQ(ReadFile(world.Files("Bericht.pdf")), "bericht");
}

// Button 0 copies, 1 moves, and 2 or no answer cancels with no link. A copied or moved file is
// linked with a trailing blank. If the files folder already holds the name, the seams show
// kExistsAlready, the existing file is linked, and the source stays even when a move was chosen.
TEST(FileLinks, ADocumentFromElsewhereIsCopiedOrMovedOnRequest) {
    struct Case {
        std::string what;
        bool moveWithoutAsking;
        std::deque<int> buttons;
        bool targetExists;
        std::optional<std::string> link;
        std::string targetContent;  // empty: no file in the files folder
        bool sourceKept;
    };
    const Case cases[] = {
        {"a copy", false, {0}, false, "file://Bericht.pdf ", "neu", true},
        {"moved", false, {1}, false, "file://Bericht.pdf ", "neu", false},
        {"moved without asking", true, {}, false, "file://Bericht.pdf ", "neu", false},
        {"cancelled", false, {2}, false, std::nullopt, "", true},
        {"closed without a choice", false, {}, false, std::nullopt, "", true},
        // A file of that name is linked, never replaced, and the original stays.
        {"a copy over an existing name", false, {0}, true, "file://Bericht.pdf ", "alt", true},
        {"moved onto an existing name", false, {1}, true, "file://Bericht.pdf ", "alt", true},
        {"moved without asking onto an existing name",
         true,
         {},
         true,
         "file://Bericht.pdf ",
         "alt",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        const std::string source = world.folder.File("aussen/Bericht.pdf");
        WriteFile(source, "neu");
        if (c.targetExists) {
            WriteFile(world.Files("Bericht.pdf"), "alt");
        }
        // The queued button indexes answer the copy-or-move question in order; an empty queue
        // stands for a dialog closed without a choice.
        world.seams.buttonAnswers = c.buttons;

        EXPECT_EQ(MakeFileLink(world.state, source, c.moveWithoutAsking, world.seams), c.link);

        // moveWithoutAsking skips the copy-or-move question altogether.
        if (c.moveWithoutAsking) {
            EXPECT_TRUE(world.seams.buttonQuestions.empty());
        } else {
            ASSERT_EQ(world.seams.buttonQuestions.size(), 1U);
            const test::FakeSeams::ButtonQuestion& asked = world.seams.buttonQuestions[0];
            EXPECT_EQ(asked.caption, "Achtung");
            EXPECT_EQ(asked.text, kOutsideQuestion);
            EXPECT_EQ(asked.buttons,
                      (std::vector<std::string>{"Kopie anlegen", "verschieben", "abbrechen"}));
        }
        EXPECT_TRUE(world.seams.questions.empty());
        EXPECT_EQ(world.seams.messages, c.targetExists ? std::vector<std::string>{kExistsAlready}
                                                       : std::vector<std::string>{});
        // An empty targetContent means no file of that name may exist in the files folder.
        EXPECT_EQ(fs::exists(world.Files("Bericht.pdf")), !c.targetContent.empty());
        if (!c.targetContent.empty()) {
            EXPECT_EQ(ReadFile(world.Files("Bericht.pdf")), c.targetContent);
        }
        EXPECT_EQ(fs::exists(source), c.sourceKept);
        if (c.sourceKept) {
            EXPECT_EQ(ReadFile(source), "neu");
        }
    }
}

// A blank in the name triggers a yes/no question with yes as default; accepting renames the source
// to the underscore name before it is copied. If that name is taken, the file keeps its blank and
// neither file is changed.
TEST(FileLinks, ABlankInTheNameIsCorrectedOnRequest) {
    struct Case {
        std::string what;
        std::deque<bool> answers;
        bool correctedExists;  // a file already bears the corrected name
        std::string link;
        std::string linkedName;  // what now stands in the files folder
    };
    const Case cases[] = {
        {"corrected", {true}, false, "file://Mein_Bericht.pdf ", "Mein_Bericht.pdf"},
        {"declined", {false}, false, "file://Mein Bericht.pdf ", "Mein Bericht.pdf"},
        // The original must not be lost to, nor replace, the file that has the new name.
        {"corrected name taken", {true}, true, "file://Mein Bericht.pdf ", "Mein Bericht.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        const std::string source = world.folder.File("aussen/Mein Bericht.pdf");
        const std::string corrected = world.folder.File("aussen/Mein_Bericht.pdf");
        WriteFile(source, "mit blank");
        if (c.correctedExists) {
            WriteFile(corrected, "anderer");
        }
        world.seams.answers = c.answers;
        // Button 0 makes a copy, so the source, or its renamed form, remains outside and can be
        // checked.
        world.seams.buttonAnswers = {0};

        EXPECT_EQ(MakeFileLink(world.state, source, false, world.seams), c.link);

        ASSERT_EQ(world.seams.questions.size(), 1U);
        EXPECT_EQ(world.seams.questions[0].text, kBlankQuestion);
        EXPECT_TRUE(world.seams.questions[0].defaultYes);
        EXPECT_EQ(world.seams.buttonQuestions.size(), 1U);
        EXPECT_EQ(ReadFile(world.Files(c.linkedName)), "mit blank");
        // The source is renamed only when the correction was accepted and the corrected name was
        // free.
        const bool renamed = c.answers.front() && !c.correctedExists;
        EXPECT_EQ(fs::exists(source), !renamed);
        if (renamed) {
            EXPECT_EQ(ReadFile(corrected), "mit blank");
        } else if (c.correctedExists) {
            EXPECT_EQ(ReadFile(corrected), "anderer");
            EXPECT_EQ(ReadFile(source), "mit blank");
        }
    }
}

// Inside the files folder the blank is corrected by renaming the file in place, and it is linked
// without a trailing blank and without the copy-or-move question.
TEST(FileLinks, ABlankIsCorrectedInTheFilesFolderToo) {
    World world;
    WriteFile(world.Files("sub/Mein Bericht.pdf"), "mit blank");
    world.seams.answers = {true};
    EXPECT_EQ(MakeFileLink(world.state, world.Files("sub/Mein Bericht.pdf"), false, world.seams),
              "file://sub/Mein_Bericht.pdf");
    EXPECT_FALSE(fs::exists(world.Files("sub/Mein Bericht.pdf")));
    EXPECT_EQ(ReadFile(world.Files("sub/Mein_Bericht.pdf")), "mit blank");
    EXPECT_TRUE(world.seams.buttonQuestions.empty());
}

}  // namespace
}  // namespace tq
