/*
 * Widget tests of the back-link panel under the main window's editor. Most tests fill the state's
 * back-link table directly and call ShowBacklinkPanel. They then check how the links are split
 * across three trees, the tree widths, the panel height, and whether the label and upper line
 * show. One test goes through Show All instead. It expects the newest note to be opened, with its
 * linking notes and references collected into the table.
 */
#include <gmock/gmock.h>
#include <QFrame>
#include <QLabel>
#include <QTreeWidget>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/search_text.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

using testing::ElementsAre;

class BacklinkPanelWindowTest : public test::FensterFixture {
  protected:
    // A started window whose editor is 700 pixels wide: three columns for seven links.
    TFenster& Started() {
        TFenster& f = StartEmpty();
        // A fixed width keeps the pixel widths checked below the same on every run.
        f.EditorPart()->Editor()->setFixedWidth(700);
        return f;
    }

    // Clears every entry first so links from an earlier call cannot survive; links fill from entry
    // 1 on, which is where the readers start.
    void SetLinks(const std::vector<std::string>& links) {
        for (BacklinkEntry& entry : state_.BacklinkTable) {
            entry = {};
        }
        for (size_t i = 0; i < links.size(); ++i) {
            state_.BacklinkTable[i + 1].link = links[i];
        }
    }

    void SetSevenLinks() {
        SetLinks({"note://3 Kapitel über Zettelkästen", "ref://7 Müller (2020) Ein Titel",
                  "note://12 Titel der Notiz", "note://4 anmerkungen zur Gliederung",
                  "ref://9 Schmidt (1999) Eine sehr lange Überschrift, die nicht passt",
                  "note://5 Entwurf", "note://8 Quellenlage"});
    }
};

// Column-0 texts of the top-level items, in tree order.
std::vector<std::string> NodeTexts(const QTreeWidget* tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        texts.push_back(tree->topLevelItem(i)->text(0).toStdString());
    }
    return texts;
}

// Show all shows the newest note with its back links, from what the list learnt of every row;
// a note whose search text is built, and whose text the list leaves unread, links as well.
TEST_F(BacklinkPanelWindowTest, ShowAllShowsTheNewestNoteWithItsBackLinks) {
    TFenster& f = StartEmpty();
    AddNote(1, "Quelle", "siehe note://3_Ziel", "202401010000");
    AddNote(2, "Andere", "nichts, note://30_", "202402010000");
    AddNote(3, "Ziel", "Text", "202403010000");
    AddNote(4, "Gebaut", "auch note://3-", "202301010000");
    AddReference(1, "Kant", "1781", "Kritik", "vgl. note://3-", "202301010000");
    BuildNoteSearchText(state_, 4);

    f.SearchPart()->AlleAnzeigenClick();

    // Note 3 has the newest stamp, 202403010000, so Show All opens it.
    EXPECT_EQ(state_.CurrentNoteRow, 3);
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Text");
    std::vector<std::string> links;
    // Reads from entry 1 until the first empty link or the table's end.
    for (int entry = 1; entry <= kBacklinkEntries && !state_.BacklinkTable[entry].link.empty();
         ++entry) {
        links.push_back(state_.BacklinkTable[entry].link);
    }
    EXPECT_THAT(links,
                ElementsAre("note://1 Quelle", "note://4 Gebaut", "ref://1 Kant (1781) Kritik"));
}

TEST_F(BacklinkPanelWindowTest, SevenLinksFillThreeTrees) {
    TFenster& f = Started();
    ASSERT_EQ(f.EditorPart()->Editor()->width(), 700);
    SetSevenLinks();
    f.EditorPart()->ShowBacklinkPanel();

    EXPECT_THAT(NodeTexts(f.EditorPart()->BacklinkTree(0)),
                ElementsAre("anmerkungen zur Gliederung", "Entwurf", "Kapitel über Zettelkästen"));
    EXPECT_THAT(
        NodeTexts(f.EditorPart()->BacklinkTree(1)),
        ElementsAre("Müller (2020) Ein Titel", "Quellenlage", "Schmidt (1999) Eine sehr lange..."));
    EXPECT_THAT(NodeTexts(f.EditorPart()->BacklinkTree(2)), ElementsAre("Titel der Notiz"));
    // The node at position 6 across the trees opens entry 6.
    EXPECT_EQ(state_.BacklinkTable[6].link,
              "ref://9 Schmidt (1999) Eine sehr lange Überschrift, die nicht passt");
    // 27 and 33 bytes at 7 pixels; the third tree has 25 pixels more than its 15 bytes.
    EXPECT_EQ(f.EditorPart()->BacklinkTree(0)->maximumWidth(), 189);
    EXPECT_EQ(f.EditorPart()->BacklinkTree(0)->width(), 189);
    // Tree 1's longest text is the shortened "Schmidt (1999) Eine sehr lange...", 33 bytes, times
    // 7 gives 231.
    EXPECT_EQ(f.EditorPart()->BacklinkTree(1)->width(), 231);
    EXPECT_EQ(f.EditorPart()->BacklinkTree(2)->width(), 130);
    // Three rows give a panel height of 112, set as its minimum too; one row gives 80 in the next
    // test.
    EXPECT_EQ(test::FindNamed<QFrame>(*f.EditorPart(), "PanelUnterDemText")->height(), 112);
    EXPECT_EQ(test::FindNamed<QFrame>(*f.EditorPart(), "PanelUnterDemText")->minimumHeight(), 112);
    EXPECT_FALSE(test::FindNamed<QLabel>(*f.EditorPart(), "LabelVerweise")->isHidden());
    EXPECT_FALSE(f.EditorPart()->UpperLinksLine()->isHidden());
    EXPECT_EQ(f.EditorPart()->UpperLinksLine()->frameShape(), QFrame::HLine);
}

TEST_F(BacklinkPanelWindowTest, TheTreesLookLikeLinks) {
    TFenster& f = Started();
    SetSevenLinks();
    f.EditorPart()->ShowBacklinkPanel();
    for (const QTreeWidget* tree :
         {f.EditorPart()->BacklinkTree(0), f.EditorPart()->BacklinkTree(1),
          f.EditorPart()->BacklinkTree(2)}) {
        SCOPED_TRACE(tree->objectName().toStdString());
        // Blue underlined text, mouse tracking and no expand decoration make the nodes look like
        // links; each item also carries the blue foreground itself.
        EXPECT_EQ(tree->palette().color(QPalette::Text), QColor(Qt::blue));
        EXPECT_TRUE(tree->font().underline());
        EXPECT_TRUE(tree->hasMouseTracking());
        EXPECT_FALSE(tree->rootIsDecorated());
        EXPECT_FALSE(tree->itemsExpandable());
        ASSERT_GT(tree->topLevelItemCount(), 0);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            EXPECT_EQ(tree->topLevelItem(i)->foreground(0).color(), QColor(Qt::blue));
        }
    }
}

TEST_F(BacklinkPanelWindowTest, FewerLinksEmptyTheTreesAndKeepTheOtherWidths) {
    TFenster& f = Started();
    SetSevenLinks();
    f.EditorPart()->ShowBacklinkPanel();

    SetLinks({"note://12 Titel der Notiz"});
    f.EditorPart()->ShowBacklinkPanel();
    EXPECT_THAT(NodeTexts(f.EditorPart()->BacklinkTree(0)), ElementsAre("Titel der Notiz"));
    EXPECT_EQ(f.EditorPart()->BacklinkTree(1)->topLevelItemCount(), 0);
    EXPECT_EQ(f.EditorPart()->BacklinkTree(2)->topLevelItemCount(), 0);
    // The one filled tree takes 650 of the 700 pixels, while the emptied trees keep their earlier
    // widths.
    EXPECT_EQ(f.EditorPart()->BacklinkTree(0)->width(), 650);
    EXPECT_EQ(f.EditorPart()->BacklinkTree(1)->width(), 231);
    EXPECT_EQ(f.EditorPart()->BacklinkTree(2)->width(), 130);
    EXPECT_EQ(test::FindNamed<QFrame>(*f.EditorPart(), "PanelUnterDemText")->height(), 80);
    EXPECT_FALSE(test::FindNamed<QLabel>(*f.EditorPart(), "LabelVerweise")->isHidden());

    SetLinks({});
    f.EditorPart()->ShowBacklinkPanel();
    for (const QTreeWidget* tree :
         {f.EditorPart()->BacklinkTree(0), f.EditorPart()->BacklinkTree(1),
          f.EditorPart()->BacklinkTree(2)}) {
        EXPECT_EQ(tree->topLevelItemCount(), 0) << tree->objectName().toStdString();
    }
    // With no links the panel shrinks to 1 pixel, not 0, and the label is hidden.
    EXPECT_EQ(test::FindNamed<QFrame>(*f.EditorPart(), "PanelUnterDemText")->height(), 1);
    EXPECT_TRUE(test::FindNamed<QLabel>(*f.EditorPart(), "LabelVerweise")->isHidden());
    // The line keeps its place in the column but draws nothing.
    EXPECT_FALSE(f.EditorPart()->UpperLinksLine()->isHidden());
    EXPECT_EQ(f.EditorPart()->UpperLinksLine()->frameShape(), QFrame::NoFrame);
}

}  // namespace
}  // namespace tq
