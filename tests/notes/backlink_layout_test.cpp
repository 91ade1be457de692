#include "notes/backlink_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tq {
namespace {

using testing::ElementsAre;

// Entry 0 stays unused; links fill entries from 1, and the rest of the kBacklinkEntries stay
// empty.
std::vector<BacklinkEntry> TableWith(const std::vector<std::string>& links) {
    std::vector<BacklinkEntry> table(kBacklinkEntries + 1);
    for (size_t i = 0; i < links.size(); ++i) {
        table[i + 1].link = links[i];
    }
    return table;
}

// Padding to three digits keeps string order equal to number order, as with "Notiz 007" before
// "Notiz 010".
std::string NumberedLabel(int i) {
    const std::string digits = std::to_string(i);
    return "Notiz " + std::string(3 - digits.size(), '0') + digits;
}

// Links whose labels already stand in sorted order.
std::vector<BacklinkEntry> NumberedTable(int count) {
    std::vector<std::string> links;
    for (int i = 1; i <= count; ++i) {
        links.push_back("note://" + std::to_string(i) + " " + NumberedLabel(i));
    }
    return TableWith(links);
}

std::vector<std::string> AllNodes(const BacklinkLayout& layout) {
    std::vector<std::string> nodes;
    for (const auto& tree : layout.trees) {
        nodes.insert(nodes.end(), tree.begin(), tree.end());
    }
    return nodes;
}

TEST(BacklinkLayoutTest, ColumnsTreesAndHeightFollowTheCount) {
    struct Case {
        int count, editorWidth, columns;
        size_t tree1, tree2, tree3;
        int panelHeight;
    } cases[] = {
        {0, 700, 1, 0, 0, 0, 1},       {1, 700, 1, 1, 0, 0, 80},     {2, 700, 1, 2, 0, 0, 80},
        {3, 700, 2, 2, 1, 0, 80},      {4, 700, 2, 2, 2, 0, 80},     {5, 700, 2, 3, 2, 0, 100},
        {6, 900, 2, 3, 3, 0, 106},     {7, 700, 3, 3, 3, 1, 112},    {7, 600, 2, 4, 3, 0, 112},
        {7, 601, 3, 3, 3, 1, 112},     {21, 700, 3, 8, 8, 5, 196},   {22, 700, 3, 8, 8, 6, 200},
        {40, 700, 3, 14, 14, 12, 200}, {40, 600, 2, 21, 19, 0, 200}, {100, 900, 3, 34, 34, 32, 200},
    };
    // Up to two links use one column and up to six use two; seven or more use three unless the
    // editor is 600 wide or less. Earlier trees are filled to one size and the last takes the
    // rest. From five links each adds 6 pixels to a height of 100 until the cap of 200 at 22
    // links; one to four take 80, none 1.
    for (const Case& c : cases) {
        std::vector<BacklinkEntry> table = NumberedTable(c.count);
        const BacklinkLayout layout = LayOutBacklinks(table, c.editorWidth);
        const std::string name =
            std::to_string(c.count) + " links at " + std::to_string(c.editorWidth);
        EXPECT_EQ(layout.count, c.count) << name;
        EXPECT_EQ(layout.columns, c.columns) << name;
        EXPECT_EQ(layout.trees[0].size(), c.tree1) << name;
        EXPECT_EQ(layout.trees[1].size(), c.tree2) << name;
        EXPECT_EQ(layout.trees[2].size(), c.tree3) << name;
        EXPECT_EQ(layout.panelHeight, c.panelHeight) << name;
        EXPECT_EQ(layout.lineDrawn, c.count > 0) << name;
        // A click follows the node's position across the trees to the entry of that number.
        const std::vector<std::string> nodes = AllNodes(layout);
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_EQ(nodes[i - 1], table[i].label) << name << ", entry " << i;
            EXPECT_EQ(table[i].label, NumberedLabel(i)) << name;
        }
    }
}

TEST(BacklinkLayoutTest, NoLinksLeaveAHairline) {
    // An empty link and a one-byte link do not count, and the short one is cleared from the table.
    std::vector<BacklinkEntry> table = TableWith({"", "x"});
    const BacklinkLayout layout = LayOutBacklinks(table, 700);
    EXPECT_EQ(layout.count, 0);
    EXPECT_EQ(layout.panelHeight, 1);
    EXPECT_FALSE(layout.lineDrawn);
    for (const auto& tree : layout.trees) {
        EXPECT_TRUE(tree.empty());
    }
    EXPECT_EQ(table[2].link, "");
}

TEST(BacklinkLayoutTest, SingleColumnKeepsTheWholeLabel) {
    const std::string title(150, 'T');
    std::vector<BacklinkEntry> table = TableWith({"note://12 " + title});
    const BacklinkLayout layout = LayOutBacklinks(table, 700);
    EXPECT_EQ(layout.columns, 1);
    EXPECT_THAT(layout.trees[0], ElementsAre(title));
    // A single tree gets 650 at an editor of 700, and the unused trees get no width at all.
    EXPECT_EQ(layout.treeWidths[0], 650);
    EXPECT_EQ(layout.treeWidths[1], std::nullopt);
    EXPECT_EQ(layout.treeWidths[2], std::nullopt);
    EXPECT_EQ(layout.panelHeight, 80);
    EXPECT_EQ(table[1].link, "note://12 " + title);
    EXPECT_EQ(table[1].label, title);
}

TEST(BacklinkLayoutTest, ThreeColumnsCutLabelsAtAThirdOfTheEditor) {
    // 700 / (7 * 3): 33 bytes.
    const std::string fits = "Beta " + std::string(28, 'b');
    const std::string tooLong = "Alpha " + std::string(28, 'a');
    std::vector<BacklinkEntry> table = TableWith(
        {"note://1 Gamma", "ref://2 Müller (2020) Ein Titel", "note://3 " + fits, "note://4 Delta",
         "ref://5 " + tooLong, "note://6 Epsilon", "note://7 Zwischenstand"});
    const BacklinkLayout layout = LayOutBacklinks(table, 700);
    ASSERT_EQ(layout.columns, 3);
    // The 34-byte label is cut to 30 bytes plus "...", exactly the 33-byte limit, while the
    // 33-byte one stays whole.
    const std::string cut = tooLong.substr(0, 30) + "...";
    EXPECT_THAT(layout.trees[0], ElementsAre(cut, fits, "Delta"));
    EXPECT_THAT(layout.trees[1], ElementsAre("Epsilon", "Gamma", "Müller (2020) Ein Titel"));
    EXPECT_THAT(layout.trees[2], ElementsAre("Zwischenstand"));
    EXPECT_EQ(layout.panelHeight, 112);
    // Sorting moved the cut entry to the front: its link is kept in full and only the label is
    // shortened.
    EXPECT_EQ(table[1].link, "ref://5 " + tooLong);
    EXPECT_EQ(table[1].label, cut);
    // 33 bytes at 7 pixels fit below 700 / 3; the third tree gets 25 pixels of room.
    EXPECT_EQ(layout.treeWidths[0], 231);
    EXPECT_EQ(layout.treeWidths[1], 231);
    EXPECT_EQ(layout.treeWidths[2], 13 * 7 + 25);
}

TEST(BacklinkLayoutTest, TwoColumnsCutLabelsAtHalfTheEditor) {
    // 600 / (7 * 2): 42 bytes.
    const std::string fits(42, 'f');
    const std::string tooLong(43, 'g');
    std::vector<BacklinkEntry> table =
        TableWith({"note://1 " + tooLong, "note://2 " + fits, "note://3 a", "note://4 b",
                   "note://5 c", "note://6 d", "note://7 e"});
    const BacklinkLayout layout = LayOutBacklinks(table, 600);
    ASSERT_EQ(layout.columns, 2);
    // The single letters sort before the f's and g's, so the cut label ends up last, at 39 bytes
    // plus "...".
    EXPECT_THAT(layout.trees[0], ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(layout.trees[1], ElementsAre("e", fits, std::string(39, 'g') + "..."));
    EXPECT_TRUE(layout.trees[2].empty());
    // (1 + 5) * 7; the second tree is capped at 600 / 2; the empty third one keeps 25.
    EXPECT_EQ(layout.treeWidths[0], 42);
    EXPECT_EQ(layout.treeWidths[1], 300);
    EXPECT_EQ(layout.treeWidths[2], 25);
}

TEST(BacklinkLayoutTest, SecondTreeIsAsWideAsTheFirstAtLeast) {
    std::vector<BacklinkEntry> table =
        TableWith({"note://1 Ein etwas längerer Titel", "note://2 Anfang", "note://3 Zeh"});
    const BacklinkLayout layout = LayOutBacklinks(table, 800);
    ASSERT_EQ(layout.columns, 2);
    // Alone, "Zeh" would need only (3 + 5) * 7 pixels; it takes the first tree's width instead.
    ASSERT_THAT(layout.trees[1], ElementsAre("Zeh"));
    // "Ein etwas längerer Titel" has 25 bytes; five more for two columns.
    EXPECT_EQ(layout.treeWidths[0], 30 * 7);
    EXPECT_EQ(layout.treeWidths[1], 30 * 7);
    EXPECT_EQ(layout.treeWidths[2], 25);
}

TEST(BacklinkLayoutTest, SortsByLabelIgnoringCaseAndTakesTheLinksAlong) {
    std::vector<BacklinkEntry> table =
        TableWith({"note://1 Beta", "note://2 beta", "ref://3 alpha (2001)", "note://4 Zeta"});
    const BacklinkLayout layout = LayOutBacklinks(table, 700);
    EXPECT_THAT(AllNodes(layout), ElementsAre("alpha (2001)", "beta", "Beta", "Zeta"));
    // Equal labels come out as the exchange sort leaves them, not in their first order.
    EXPECT_EQ(table[1].link, "ref://3 alpha (2001)");
    EXPECT_EQ(table[2].link, "note://2 beta");
    EXPECT_EQ(table[3].link, "note://1 Beta");
    EXPECT_EQ(table[4].link, "note://4 Zeta");
    EXPECT_EQ(table[4].label, "Zeta");
}

TEST(BacklinkLayoutTest, ShortLinksAreCountedButShowNothing) {
    std::vector<BacklinkEntry> table = TableWith({"note://5 Eins", "a b", "note://6 Zwei", "xy"});
    const BacklinkLayout layout = LayOutBacklinks(table, 700);
    // Three bytes count as a link, two do not.
    EXPECT_EQ(layout.count, 3);
    // The three-byte "a b" yields an empty label, sorts first and has its link cleared; "xy" is
    // cleared too without being counted.
    EXPECT_THAT(layout.trees[0], ElementsAre("", "Eins"));
    EXPECT_THAT(layout.trees[1], ElementsAre("Zwei"));
    EXPECT_EQ(table[1].link, "");
    EXPECT_EQ(table[1].label, "");
    EXPECT_EQ(table[2].link, "note://5 Eins");
    EXPECT_EQ(table[4].link, "");
}

TEST(BacklinkLayoutTest, CutNeverSplitsACharacter) {
    // 29 bytes, then an "ü" on bytes 30 and 31: the cut after 30 bytes backs up before it.
    const std::string title = std::string(29, 'u') + "ü und noch mehr Text dahinter";
    std::vector<std::string> links = {"note://1 " + title};
    for (int i = 2; i <= 7; ++i) {
        links.push_back("note://" + std::to_string(i) + " x");
    }
    std::vector<BacklinkEntry> table = TableWith(links);
    const BacklinkLayout layout = LayOutBacklinks(table, 700);
    // The run of u's sorts before the six "x" labels, so the cut label is entry 1 and heads the
    // first tree.
    EXPECT_EQ(table[1].label, std::string(29, 'u') + "...");
    EXPECT_EQ(layout.trees[0].front(), table[1].label);
}

}  // namespace
}  // namespace tq
