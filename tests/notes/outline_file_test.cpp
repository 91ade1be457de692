/*
 * Tests the outline file format and the path that saves it. OutlineFileBytes writes each node as
 * one tab per level of depth, then its text, then CRLF. ParseOutline reads such bytes back into an
 * OutlineTree and stops at the first line that is more than one level deeper than the line before
 * it, keeping what it read up to there along with an error text. LoadOutline, the file-name rules
 * and the folder listing run against a temporary folder. SaveOutline runs through FakeSeams, which
 * record questions, messages and pauses, and through an OutlineSaveGuard that carries a refusal or
 * an answer from one save to the next.
 */
#include "notes/outline_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "base/program_error.h"
#include "base/slow_system.h"
#include "notes/outline_shape.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

using test::IdOf;
using test::Shape;
using test::TreeOf;

// An outline of `count` top-level nodes.
OutlineTree FlatTree(int count) {
    // The file written from this tree has exactly `count` lines, so the save tests can set the
    // line count of the file and the node count of the tree independently.
    OutlineTree tree;
    for (int i = 0; i < count; ++i) {
        // Parent 0 makes every node top-level, and the texts run "N0", "N1", and so on.
        tree.Add(0, std::string("N").append(std::to_string(i)));
    }
    return tree;
}

TEST(OutlineFileTest, WritesDepthInTabsAndCrLfAfterEveryLine) {
    // The last line also ends in CRLF, and an empty tree writes no bytes at all, not even a single
    // line break.
    EXPECT_EQ(OutlineFileBytes(TreeOf("A\n\tA1\nB")), "A\r\n\tA1\r\nB\r\n");
    EXPECT_EQ(OutlineFileBytes(OutlineTree()), "");
}

TEST(OutlineFileTest, TextsWithLeadingBlanksOrLineBreaksReadBackAsTheSameNodes) {
    OutlineTree tree;
    const int a = tree.Add(0, " \tA");
    tree.Add(a, "  A1\r\nzwei");
    tree.Add(0, "\nB");
    const std::string bytes = OutlineFileBytes(tree);
    // The CRLF inside a text becomes two blanks, so that the node stays on one line. Leading
    // blanks, tabs and breaks are dropped, because a blank at the start of a line reads back as a
    // level of indentation.
    EXPECT_EQ(bytes, "A\r\n\tA1  zwei\r\nB\r\n");
    EXPECT_EQ(Shape(ParseOutline(bytes).tree), "A{A1  zwei},B");
}

TEST(OutlineFileTest, ReadsLevelsAndStopsAtALevelJump) {
    struct Case {
        const char* bytes;
        const char* shape;
        bool complete;
    };
    // A line may be at most one level deeper than the line before it. In "A\r\n\t\tX" the line X
    // sits at depth 2 under a line at depth 0, so only "A" is kept. An empty line becomes a node
    // with empty text, which gives the shape "A,,B".
    const std::vector<Case> cases = {
        {"", "", true},
        {"A\r\n\tA1\r\nB\r\n", "A{A1},B", true},
        {"A\n\tA1\rB", "A{A1},B", true},  // LF, a lone CR, no break after the last line
        {"A\r\n B\r\n", "A{B}", true},    // a blank counts as a TAB
        {"A\r\n\r\nB\r\n", "A,,B", true},
        {"A\n\tB\n\t\tC\nD\n\tE", "A{B{C}},D{E}", true},
        {"\t\tA\r\nB\r\n", "A,B", true},  // the first line is top-level whatever its indentation
        {"A\r\n\t\tX\r\nB\r\n", "A", false},
        {"\t\tA\r\n\t\tB\r\n", "A", false},
        {"A\n\tB\n\t\t\t\tC\nD", "A{B}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const OutlineRead read = ParseOutline(c.bytes);
        EXPECT_EQ(Shape(read.tree), c.shape);
        EXPECT_EQ(read.complete, c.complete);
        // The error text is empty exactly when the read is complete, so a caller may test either
        // one.
        EXPECT_EQ(read.error.empty(), c.complete);
    }
}

// 80,000 branches of three levels and one chain 2,000 deep are read whole and write back byte for
// byte (tools/bench times the read, which once took minutes).
TEST(OutlineFileTest, ALargeDeepOutlineReadsWhole) {
    std::string bytes;
    // Each pass adds three nodes (A, B under A, C under B), which makes 240,000 nodes. The 2,000 D
    // lines then raise the total to 242,000.
    for (int i = 0; i < 80000; ++i) {
        bytes += "A\r\n\tB\r\n\t\tC\r\n";
    }
    for (int depth = 0; depth < 2000; ++depth) {
        bytes += std::string(static_cast<std::size_t>(depth), '\t') + "D\r\n";
    }
    const OutlineRead read = ParseOutline(bytes);
    ASSERT_TRUE(read.complete);
    EXPECT_EQ(read.tree.NodeCount(), 242000);
    // Ids start at 1 and follow line order. The first branch takes ids 1 to 3, so the second A is
    // 4 and its B is 5.
    EXPECT_EQ(read.tree.TopLevel()[1].children[0].id, 5);
    // The last D line carries 1,999 tabs and is node 242,000.
    EXPECT_EQ(read.tree.Depth(242000), 1999);
    EXPECT_EQ(OutlineFileBytes(read.tree), bytes);
}

TEST(OutlineFileTest, TheLevelJumpErrorNamesLineLevelAndText) {
    // B is one tab deep and "Kapitel 3" is four tabs deep, so the jump is 4 − 1 = 3 levels. Line
    // numbers in the error count from 1.
    const OutlineRead read = ParseOutline("A\r\n\tB\r\n\t\t\t\tKapitel 3\r\n");
    EXPECT_EQ(read.error,
              "Die Gliederung springt in Zeile 3 um 3 Ebenen tiefer: \"Kapitel 3\" (Ebene 4). Die "
              "Gliederung wurde nur bis dahin gelesen.");
}

TEST(OutlineFileTest, LoadsAFileAndNothingWhenItIsMissing) {
    test::TempFolder folder;
    // A missing file gives no value at all, as opposed to an empty read, so a caller can tell a
    // missing outline from an empty one.
    EXPECT_FALSE(LoadOutline(folder.File("ideen.tree")).has_value());
    WriteFileAtomically(folder.File("ideen.tree"), std::string_view("A\r\n\tA1\r\n"));
    const std::optional<OutlineRead> read = LoadOutline(folder.File("ideen.tree"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Shape(read->tree), "A{A1}");
}

TEST(OutlineFileTest, FileNamesStayInsideTheDataFolder) {
    struct Case {
        const char* name;
        bool valid;
    };
    // A valid name needs a non-empty stem and a final ".tree". It may not contain path separators,
    // a drive colon, "..", control characters or quotes. Non-ASCII letters are allowed.
    const std::vector<Case> cases = {
        {"ideen.tree", true}, {"Kapitel 1.tree", true}, {"Übersicht.tree", true},
        {"ideen", false},     {".tree", false},         {"ideen.tree.bak", false},
        {"a/b.tree", false},  {"a\\b.tree", false},     {"/tmp/x.tree", false},
        {"../x.tree", false}, {"..tree", false},        {"C:x.tree", false},
        {"a\tb.tree", false}, {"a\"b.tree", false},     {"a\x7f.tree", false},
        {"a\nb.tree", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsOutlineFileName(c.name), c.valid);
        // Any invalid name falls back to "ideen.tree".
        EXPECT_EQ(OutlineFileNameOrDefault(c.name), c.valid ? c.name : "ideen.tree");
    }
    EXPECT_EQ(OutlineFileNameOrDefault(""), "ideen.tree");
}

TEST(OutlineFileTest, ANewOutlineNeedsMoreThanTwoBytesAndAPlainName) {
    // The stem must be more than two bytes long and must itself form a valid name. A refusal is
    // the empty string.
    EXPECT_EQ(NewOutlineFileName("Buch"), "Buch.tree");
    EXPECT_EQ(NewOutlineFileName("abc"), "abc.tree");
    EXPECT_EQ(NewOutlineFileName("ab"), "");
    EXPECT_EQ(NewOutlineFileName(""), "");
    EXPECT_EQ(NewOutlineFileName("../Buch"), "");
}

TEST(OutlineFileTest, ListsTheOutlinesOfTheFolder) {
    test::TempFolder folder;
    for (const char* name : {"ideen.tree", "Buch.tree", "x.tree", "notiz.txt", "gross.TREE"}) {
        WriteFileAtomically(folder.File(name), std::string_view("A\r\n"));
    }
    ASSERT_TRUE(QDir(QString::fromStdString(folder.Path())).mkdir("ordner.tree"));
    // Only the stems come back, in sorted order. "x.tree" with its one-byte stem, "gross.TREE"
    // with its upper-case extension and the directory "ordner.tree" are all left out.
    EXPECT_EQ(OutlineNamesInFolder(folder.Path()), (std::vector<std::string>{"Buch", "ideen"}));
}

TEST(OutlineFileTest, SavesAtomicallyAlsoDownToAnEmptyTree) {
    test::TempFolder folder;
    test::FakeSeams seams;
    OutlineSaveGuard guard;
    const std::string path = folder.File("ideen.tree");
    OutlineTree tree = TreeOf("A\n\tA1\nB");
    EXPECT_EQ(SaveOutline(seams, path, tree, guard), OutlineSaveResult::kWritten);
    EXPECT_EQ(ReadWholeFile(path), "A\r\n\tA1\r\nB\r\n");

    // Removing A also removes A1, so the file shrinks from 3 lines to 1. A change that small
    // passes without a question.
    tree.Remove(IdOf(tree, "A"));
    EXPECT_EQ(SaveOutline(seams, path, tree, guard), OutlineSaveResult::kWritten);
    EXPECT_EQ(ReadWholeFile(path), "B\r\n");
    tree.Remove(IdOf(tree, "B"));
    EXPECT_EQ(SaveOutline(seams, path, tree, guard), OutlineSaveResult::kWritten);
    // A tree saved down to no nodes leaves an empty file rather than keeping the old contents.
    EXPECT_EQ(ReadWholeFile(path), "");
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_TRUE(seams.pauses.empty());
}

TEST(OutlineFileTest, SkipsAChangeOfFiftyLinesOrMore) {
    struct Case {
        int fileLines;
        int nodes;
        OutlineSaveResult result;
    };
    // The size of a change is the difference between the number of lines in the file and the
    // number of nodes. A difference of 50 or more in either direction is skipped. For example, 100
    // to 51 is a difference of 49 and is written, while 10 to 60 is a difference of 50 and is
    // skipped.
    const std::vector<Case> cases = {
        {100, 40, OutlineSaveResult::kSkippedLargeChange},  // a branch of 60 removed
        {100, 50, OutlineSaveResult::kSkippedLargeChange}, {100, 51, OutlineSaveResult::kWritten},
        {10, 60, OutlineSaveResult::kSkippedLargeChange},  {10, 59, OutlineSaveResult::kWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileLines) + " lines, " + std::to_string(c.nodes) + " nodes");
        test::TempFolder folder;
        test::FakeSeams seams;
        OutlineSaveGuard guard;
        const std::string path = folder.File("ideen.tree");
        const std::string before = OutlineFileBytes(FlatTree(c.fileLines));
        // The line count is taken from the file on disk, so the file has to exist before the save.
        WriteFileAtomically(path, before);
        const OutlineTree tree = FlatTree(c.nodes);
        EXPECT_EQ(SaveOutline(seams, path, tree, guard), c.result);
        EXPECT_EQ(ReadWholeFile(path),
                  c.result == OutlineSaveResult::kWritten ? OutlineFileBytes(tree) : before);
        EXPECT_TRUE(seams.messages.empty());
        // The user was asked, and "Nein" (the default) kept the file.
        EXPECT_EQ(seams.questions.size(), c.result == OutlineSaveResult::kWritten ? 0U : 1U);
    }
}

TEST(OutlineFileTest, ALargeChangeAsksOnceNamingTheOutline) {
    test::TempFolder folder;
    const std::string path = folder.File("Buch.tree");
    const std::string before = OutlineFileBytes(FlatTree(100));
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Ja" : "Nein");
        WriteFileAtomically(path, before);
        test::FakeSeams seams;
        // One queued reply is used up by the one question this save asks.
        seams.answers = {yes};
        OutlineSaveGuard guard;
        OutlineTree tree = FlatTree(40);
        EXPECT_EQ(SaveOutline(seams, path, tree, guard),
                  yes ? OutlineSaveResult::kWritten : OutlineSaveResult::kSkippedLargeChange);
        ASSERT_EQ(seams.questions.size(), 1U);
        // The question names the outline without ".tree" and gives both counts, 100 file lines
        // against 40 nodes.
        EXPECT_EQ(seams.questions[0].text, OutlineLargeChangeQuestion("Buch", 100, 40));
        EXPECT_NE(seams.questions[0].text.find("\"Buch\" wurde nicht gespeichert"),
                  std::string::npos);
        EXPECT_FALSE(seams.questions[0].defaultYes);

        // A later change: saved after "Ja", kept out of the file without a second question
        // after "Nein".
        tree.Add(0, "neu");
        EXPECT_EQ(SaveOutline(seams, path, tree, guard),
                  yes ? OutlineSaveResult::kWritten : OutlineSaveResult::kSkippedLargeChange);
        EXPECT_EQ(ReadWholeFile(path), yes ? OutlineFileBytes(tree) : before);
        EXPECT_EQ(seams.questions.size(), 1U);
        EXPECT_TRUE(seams.messages.empty());
    }
}

TEST(OutlineFileTest, APartlyReadTreeNeverReplacesItsFile) {
    test::TempFolder folder;
    test::FakeSeams seams;
    const std::string path = folder.File("ideen.tree");
    const std::string before = "A\r\n\t\tX\r\nB\r\n";
    WriteFileAtomically(path, before);
    OutlineRead read = *LoadOutline(path);
    OutlineSaveGuard guard;
    // SaveOutline sees only the tree, so the guard has to be told whether the load was complete.
    guard.loadedCompletely = read.complete;
    read.tree.Add(0, "C");
    // The level jump kept only "A", so writing this tree would lose the line B.
    EXPECT_EQ(SaveOutline(seams, path, read.tree, guard), OutlineSaveResult::kRefusedPartialTree);
    EXPECT_EQ(SaveOutline(seams, path, read.tree, guard), OutlineSaveResult::kRefusedPartialTree);
    EXPECT_EQ(ReadWholeFile(path), before);
    // The notice appears once, even though two saves were refused.
    EXPECT_EQ(seams.messages, std::vector<std::string>{kOutlinePartialTreeNotice});
}

TEST(OutlineFileTest, AFailedWriteIsTriedOnceMoreAfterThePause) {
    test::TempFolder folder;
    test::FakeSeams seams;
    OutlineSaveGuard guard;
    // While this object exists, writes into the folder fail.
    const test::UnwritableFolder unwritable(folder.Path());
    EXPECT_THROW(SaveOutline(seams, folder.File("ideen.tree"), TreeOf("A"), guard), FileError);
    // The pause runs kSlowSystemPauseSteps steps before the one retry. When the retry also fails,
    // the FileError reaches the caller.
    EXPECT_EQ(seams.pauses.size(), static_cast<std::size_t>(kSlowSystemPauseSteps));
}

}  // namespace
}  // namespace tq
