/*
 * Tests OutlineTab against a temporary data folder, FakeSeams and FakeOutlineTabWindow. FakeSeams
 * records messages and questions and hands out queued answers, and the fake window counts what the
 * tab asks of it. An outline file holds one node per CRLF-ended line, with each leading tab one
 * level deeper. Load writes such bytes to the current outline file and reloads it through
 * IconGliederungClick. The tests check the widgets, painting of long nodes, selection colours and
 * loading. They also check choosing and creating outlines, saving after every edit, guarded saves,
 * clicks, drops and depth buttons.
 */
#include "notes/gui/outline_tab.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "notes/gui/fake_outline_tab_window.h"
#include "notes/list_records.h"
#include "notes/outline_node_text.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/find_named.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// A small outline: two top-level nodes, the first with one child.
constexpr const char* kSmallOutline = "A\r\n\tA1\r\nB\r\n";

// Works on two views of the outline: Tree() is the QTreeWidget named "Gliederung", and tab_.Tree()
// is the node store that has ids, DocumentOrder, Find, NodeCount and TopLevel.
class OutlineTabTest : public testing::Test {
  protected:
    // The data folder and outline name must be set before any Load, and the 500-by-600 size gives
    // the rows real positions for PointOf and the drop tests.
    OutlineTabTest() {
        state_.DataFolder = folder_.Path();
        state_.OutlineFileName = "ideen.tree";
        state_.AllocateTables(10);
        tab_.resize(500, 600);
    }

    template <typename Child>
    Child* Find(const char* name) {
        // Returns what FindNamed gives; the checks on null results below show that a missing child
        // comes back as nullptr.
        return test::FindNamed<Child>(tab_, name);
    }

    QTreeWidget* Tree() { return Find<QTreeWidget>("Gliederung"); }

    void WriteOutline(const std::string& name, const std::string& bytes) {
        WriteFileAtomically(folder_.File(name), bytes);
    }
    std::string OutlineBytes(const std::string& name = "ideen.tree") {
        return ReadWholeFile(folder_.File(name));
    }
    void Load(const std::string& bytes) {
        WriteOutline("ideen.tree", bytes);
        // Clicking the outline icon reloads the file named by state_.OutlineFileName from
        // DataFolder.
        tab_.IconGliederungClick();
    }

    // Returns the id of the first node, in document order, whose text matches exactly; a missing
    // text records a failure and gives 0, the same value NodeAt gives for empty space.
    int IdOf(std::string_view text) {
        for (const int id : tab_.Tree().DocumentOrder()) {
            if (tab_.Tree().Find(id)->text == text) {
                return id;
            }
        }
        ADD_FAILURE() << text << " is no node";
        return 0;
    }
    void Select(std::string_view text) { tab_.SelectNode(IdOf(text)); }
    // Looks in all levels for exactly matching text and expects exactly one hit; value(0) gives
    // nullptr when there is none.
    QTreeWidgetItem* ItemOf(std::string_view text) {
        const QList<QTreeWidgetItem*> items =
            Tree()->findItems(QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                              Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(items.size(), 1) << text;
        return items.value(0);
    }
    // The centre of the node's row; this only hits the node while it is visible, which is why
    // several tests show the tab and expand the tree first.
    QPoint PointOf(std::string_view text) { return Tree()->visualItemRect(ItemOf(text)).center(); }
    int MessagesSaying(const std::string& text) {
        // Counts only messages equal to the whole text.
        return static_cast<int>(std::count(seams_.messages.begin(), seams_.messages.end(), text));
    }

    test::TempFolder folder_;
    ProgramState state_;
    test::FakeSeams seams_;
    test::FakeOutlineTabWindow window_{state_};
    // Members are built in declaration order, so folder, state, seams and window all exist before
    // tab_ takes them, and tab_ is destroyed first.
    OutlineTab tab_{state_, seams_, window_};
};

TEST_F(OutlineTabTest, ShowsItsControlsUnderTheirNames) {
    EXPECT_EQ(tab_.objectName(), "SeiteGliederung");
    Find<QFrame>("PanelGliederungIcons");
    Find<QComboBox>("ComboBox1");
    for (const char* name : {"ImageNachOben", "ImageNachUnten", "Image2", "Image7",
                             "IconHerausnehmen1", "IconHerausnehmen", "IconHerausnehmen2"}) {
        Find<QLabel>(name);
    }
    // The count label is empty before any outline is loaded.
    const std::pair<const char*, const char*> captions[] = {
        {"AnzahlGliederungItems", ""},
        {"CaptionSeiteGliedern", "Notiz gliedern"},
        {"LabelHerausnehmen", "Notiz herausnehmen"},
        {"LabelHerausnehmen1", "Drucken"},
    };
    for (const auto& [name, caption] : captions) {
        // The if keeps a missing label from being dereferenced; FindNamed has already reported it.
        if (QLabel* label = Find<QLabel>(name)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
        }
    }
    const std::pair<const char*, const char*> levels[] = {
        {"ButtonGliederungLevel1", "1"},
        {"ButtonGliederungLevel2", "2"},
        {"ButtonGliederungLevel3", "3"},
        {"ButtonGliederungLevelAll", "..."},
    };
    for (const auto& [name, caption] : levels) {
        if (QPushButton* level = Find<QPushButton>(name)) {
            EXPECT_EQ(level->text(), QString::fromUtf8(caption)) << name;
            // Each level button is 28 pixels wide.
            EXPECT_EQ(level->width(), 28) << name;
        }
    }
    QTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_EQ(tree->indentation(), 20);
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(tree->font().family(), "Arial");
}

TEST_F(OutlineTabTest, TheTreeTakesTheListFontSize) {
    tab_.SetListFontSize(13);
    EXPECT_EQ(Tree()->font().pointSize(), 13);
    tab_.SetListFontSize(8);
    EXPECT_EQ(Tree()->font().pointSize(), 8);
}

// Keeps the texts the tree hands its style to measure and draw.
class LaidOutNodeTexts : public QProxyStyle {
  public:
    // Records the text of each item-view row the tree asks to draw, before passing the call on
    // unchanged.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        Keep(element == CE_ItemViewItem, option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Records the text of each row the tree asks to measure, so both measuring and painting are
    // seen.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        Keep(type == CT_ItemViewItem, option);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    // Mutable because the overridden style methods are const.
    mutable std::vector<QString> texts;

  private:
    void Keep(bool isNode, const QStyleOption* option) const {
        if (isNode) {
            // The cast relies on isNode: only CE_ItemViewItem and CT_ItemViewItem calls carry a
            // QStyleOptionViewItem.
            texts.push_back(static_cast<const QStyleOptionViewItem*>(option)->text);
        }
    }
};

TEST_F(OutlineTabTest, APaintLaysOutOnlyWhatTheRowsShowOfLongNodeTexts) {
    const std::string shortText = NoteNodeText("Einleitung", "1");
    std::string longText;
    // Repeating the phrase until 100000 characters makes each long node far larger than any row
    // can show.
    while (longText.size() < 100000) {
        longText += "Ein sehr langer Gliederungspunkt ";
    }
    Load(shortText + "\r\n" + longText + "\r\n" + longText + "\r\n" + longText + "\r\n");
    LaidOutNodeTexts style;
    Tree()->setStyle(&style);
    // Declared after style, so it is destroyed first and takes the proxy style off the tree before
    // the style object goes away.
    const auto plainStyle = qScopeGuard([this] { Tree()->setStyle(nullptr); });

    // grab paints the tab off screen, which makes the tree measure and draw its rows.
    tab_.grab();

    const QString shortNode = QString::fromStdString(shortText);
    const QString longNode = QString::fromStdString(longText);
    ASSERT_FALSE(style.texts.empty());
    EXPECT_NE(std::find(style.texts.begin(), style.texts.end(), shortNode), style.texts.end());
    for (const QString& text : style.texts) {
        if (text != shortNode) {
            // Every long text handed to the style is a prefix of the node text and under 5000
            // characters, so only the part a row can show is laid out.
            EXPECT_TRUE(longNode.startsWith(text));
            EXPECT_LT(text.size(), 5000);
        }
    }
    // The items keep the whole texts.
    EXPECT_EQ(Tree()->topLevelItem(1)->text(0), longNode);
}

TEST_F(OutlineTabTest, LongNodeTextsLookAsIfDrawnWhole) {
    std::string longText;
    while (longText.size() < 20000) {
        longText += "Wörter, Zahlen 1234 und fi-Ligaturen ";
    }
    // The long text mixes commas, digits and "fi" so that a cut in the wrong place would change
    // shaping or ligatures and show in the pixels.
    Load(NoteNodeText("Einleitung", "1") + "\r\n" + longText + "\r\n\t" + longText + "\r\n");
    tab_.AddNodeBelowSelection(longText + "\n" + longText);
    Tree()->expandAll();
    tab_.show();
    // Three widths, from a narrow one to one wider than most screens, because how much text a row
    // shows depends on the width.
    for (const int width : {300, 1400, 3000}) {
        tab_.resize(width, 600);
        QCoreApplication::processEvents();
        QAbstractItemDelegate* outlineDelegate = Tree()->itemDelegate();
        QStyledItemDelegate plain;
        // setItemDelegate does not take ownership, so the stack delegate is fine as long as the
        // outline delegate is put back before it goes out of scope.
        Tree()->setItemDelegate(&plain);
        const QImage whole = Tree()->viewport()->grab().toImage();
        Tree()->setItemDelegate(outlineDelegate);
        const QImage cut = Tree()->viewport()->grab().toImage();
        // The pixels drawn by the outline delegate must equal those of a plain delegate that gets
        // the whole text.
        EXPECT_EQ(cut, whole) << width;
    }
}

TEST_F(OutlineTabTest, OnlyNodesOfTheShownNoteStaySelected) {
    QTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    // The items are added straight to the QTreeWidget, bypassing the node store, and
    // multi-selection lets several of them be selected at once.
    tree->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* chapter = new QTreeWidgetItem(tree, {QStringLiteral("Vernunft")});
    auto* section = new QTreeWidgetItem(chapter, {QStringLiteral("Vernunft und Erfahrung")});
    auto* other = new QTreeWidgetItem(tree, {QStringLiteral("Methode")});
    auto* unselected = new QTreeWidgetItem(tree, {QStringLiteral("Vernunft, zweiter Teil")});
    chapter->setExpanded(true);
    for (QTreeWidgetItem* node : {chapter, section, other}) {
        node->setSelected(true);
    }

    tab_.DeselectNodesNotStartingWith(QStringLiteral("Vernunft"));
    EXPECT_TRUE(chapter->isSelected());
    EXPECT_TRUE(section->isSelected());
    EXPECT_FALSE(other->isSelected());
    // "Vernunft, zweiter Teil" starts with the prefix but was never selected, and stays
    // unselected: the call only deselects and never selects.
    EXPECT_FALSE(unselected->isSelected());

    // The comparison is case-sensitive, and every node starts with an empty title.
    tab_.DeselectNodesNotStartingWith(QStringLiteral("vernunft"));
    EXPECT_FALSE(chapter->isSelected());
    EXPECT_FALSE(section->isSelected());
    section->setSelected(true);
    // An empty prefix matches every text, so the selected node stays selected.
    tab_.DeselectNodesNotStartingWith(QString());
    EXPECT_TRUE(section->isSelected());
}

TEST_F(OutlineTabTest, TheSelectionTurnsGreyWhenTheListTakesTheClick) {
    const QColor before = Tree()->palette().color(QPalette::Highlight);
    tab_.GreySelection();
    EXPECT_EQ(Tree()->palette().color(QPalette::Highlight), QColor(0x80, 0x80, 0x80));
    // The colour before must differ, or the grey check would prove nothing.
    EXPECT_NE(before, QColor(0x80, 0x80, 0x80));
}

TEST_F(OutlineTabTest, TheSelectionIsDarkBlueOnlyWhileTheTreeHasTheFocus) {
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(Tree(), &in);
    // The highlight is 000080 while the tree has focus and C0C0C0 after focus leaves.
    EXPECT_EQ(Tree()->palette().color(QPalette::Highlight), QColor(0x00, 0x00, 0x80));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(Tree(), &out);
    EXPECT_EQ(Tree()->palette().color(QPalette::Highlight), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(OutlineTabTest, HoveringAToolGreysTheToolsPanel) {
    QFrame* tools = Find<QFrame>("PanelGliederungIcons");
    ASSERT_NE(tools, nullptr);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(Find<QLabel>("CaptionSeiteGliedern"), &enter);
    // Entering a tool control greys the tools panel to CECECE; leaving gives it the tab's own
    // window colour back.
    EXPECT_EQ(tools->palette().color(QPalette::Window), QColor(0xCE, 0xCE, 0xCE));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Find<QLabel>("CaptionSeiteGliedern"), &leave);
    EXPECT_EQ(tools->palette().color(QPalette::Window), tab_.palette().color(QPalette::Window));
    // The level buttons are no such tools.
    QCoreApplication::sendEvent(Find<QPushButton>("ButtonGliederungLevel1"), &enter);
    EXPECT_EQ(tools->palette().color(QPalette::Window), tab_.palette().color(QPalette::Window));
}

TEST_F(OutlineTabTest, LoadingShowsTheCountAndFoldsMoreThanTwentyNodes) {
    // With exactly 20 nodes the top node loads expanded; with 21 it loads folded.
    for (const auto& [nodes, expanded] : {std::pair{20, true}, std::pair{21, false}}) {
        std::string bytes = "Kapitel\r\n";
        // One chapter plus nodes - 1 sections makes the total equal to nodes, which is the number
        // the count label shows.
        for (int section = 1; section < nodes; ++section) {
            bytes += "\tAbschnitt " + std::to_string(section) + "\r\n";
        }
        Load(bytes);
        EXPECT_EQ(Tree()->topLevelItem(0)->isExpanded(), expanded) << nodes;
        EXPECT_EQ(Find<QLabel>("AnzahlGliederungItems")->text(),
                  QString::number(nodes) + " Notizen");
    }
}

TEST_F(OutlineTabTest, TheChooserListsTheOutlinesAndShowsTheCurrentOne) {
    WriteOutline("kapitel.tree", "K\r\n");
    WriteOutline("x.tree", "X\r\n");
    Load(kSmallOutline);
    QComboBox* chooser = Find<QComboBox>("ComboBox1");
    QStringList entries;
    for (int index = 0; index < chooser->count(); ++index) {
        entries << chooser->itemText(index);
    }
    // The new-outline entry comes first, and names appear without ".tree"; x.tree is written but
    // not among the expected entries, so not every .tree file is offered.
    EXPECT_EQ(entries, QStringList({"<neue Gliederung>", "ideen", "kapitel"}));
    EXPECT_EQ(chooser->currentText(), "ideen");

    // A missing file leaves the tree as it is, and the chooser still names the outline.
    state_.OutlineFileName = "fehlt.tree";
    tab_.IconGliederungClick();
    // A missing file leaves the three nodes of the previous outline in the tree.
    EXPECT_EQ(tab_.Tree().NodeCount(), 3);
    EXPECT_EQ(chooser->currentText(), "fehlt");
}

TEST_F(OutlineTabTest, ChoosingAnotherOutlineOpensItAndKeepsTheChoice) {
    WriteOutline("kapitel.tree", "K1\r\nK2\r\n");
    Load(kSmallOutline);
    QComboBox* chooser = Find<QComboBox>("ComboBox1");
    // Passing the index of "kapitel" opens that outline and stores its file name both in state_
    // and in the "gliederungsdatei" setting.
    tab_.ComboBox1Change(chooser->findText("kapitel"));

    EXPECT_EQ(state_.OutlineFileName, "kapitel.tree");
    EXPECT_EQ(state_.Settings.GetSetting("gliederungsdatei", ""), "kapitel.tree");
    EXPECT_EQ(tab_.Tree().NodeCount(), 2);
    EXPECT_EQ(Find<QLabel>("AnzahlGliederungItems")->text(), "2 Notizen");
    // Switching to another outline leaves the previous outline's file unchanged.
    EXPECT_EQ(OutlineBytes(), kSmallOutline);
}

TEST_F(OutlineTabTest, ANewOutlineIsCreatedOnlyUnderAGoodNewName) {
    struct Case {
        const char* typed;
        std::string outline;  // the current outline afterwards
        int nodes;
        bool refused;
    };
    const Case cases[] = {
        {"neu", "neu.tree", 0, false},
        // An existing outline opens instead of being emptied.
        {"kapitel", "kapitel.tree", 2, false},
        {"ab", "ideen.tree", 3, false},
        {"../aus", "ideen.tree", 3, true},
        {"a\"b", "ideen.tree", 3, true},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so that a file created by one case is not there in the
        // next.
        test::TempFolder folder;
        state_.DataFolder = folder.Path();
        WriteFileAtomically(folder.File("kapitel.tree"), "K1\r\nK2\r\n");
        state_.OutlineFileName = "ideen.tree";
        WriteFileAtomically(folder.File("ideen.tree"), kSmallOutline);
        tab_.IconGliederungClick();
        // The earlier questions and messages are cleared and the typed name is queued as the
        // answer to the one name question.
        seams_.textQuestions.clear();
        seams_.messages.clear();
        seams_.textAnswers.push_back(c.typed);

        // Index 0 is the "<neue Gliederung>" entry, which asks for a file name.
        tab_.ComboBox1Change(0);

        ASSERT_EQ(seams_.textQuestions.size(), 1u);
        EXPECT_EQ(seams_.textQuestions[0].caption, "neue Gliederung");
        EXPECT_EQ(seams_.textQuestions[0].prompt, "Name der Datei:");
        EXPECT_EQ(state_.OutlineFileName, c.outline) << c.typed;
        EXPECT_EQ(tab_.Tree().NodeCount(), c.nodes) << c.typed;
        // "../aus" and a name with a quote are refused with one message; "ab" is neither created
        // nor refused and leaves ideen open.
        EXPECT_EQ(seams_.messages.size(), c.refused ? 1u : 0u) << c.typed;
        EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText().toStdString() + ".tree", c.outline);
        EXPECT_EQ(ReadWholeFile(folder.File("kapitel.tree")), "K1\r\nK2\r\n");
        EXPECT_EQ(ReadWholeFile(folder.File("ideen.tree")), kSmallOutline);
        // Only "neu" creates a file, and it starts empty; the existing "kapitel" is opened rather
        // than emptied.
        EXPECT_EQ(FileExists(folder.File("neu.tree")), c.outline == "neu.tree");
        if (c.outline == "neu.tree") {
            EXPECT_EQ(ReadWholeFile(folder.File("neu.tree")), "");
        }
    }
}

TEST_F(OutlineTabTest, EveryMoveAndRemovalIsSavedAtOnce) {
    struct Case {
        const char* name;
        const char* selected;
        std::function<void()> change;
        const char* saved;
    };
    // Each case starts from kSmallOutline; the expected bytes show, for example, that moving A in
    // puts it and its child under B, and that dragging A onto its own child changes nothing.
    const Case cases[] = {
        {"up", "B", [this] { tab_.ImageNachObenClick(); }, "B\r\nA\r\n\tA1\r\n"},
        {"down", "A", [this] { tab_.ImageNachUntenClick(); }, "B\r\nA\r\n\tA1\r\n"},
        {"out", "A1", [this] { tab_.Image2Click(); }, "A\r\nB\r\nA1\r\n"},
        {"in", "A", [this] { tab_.Image7Click(); }, "B\r\n\tA\r\n\t\tA1\r\n"},
        {"drag before a child", "B", [this] { tab_.GliederungDragDrop(Tree(), PointOf("A1")); },
         "A\r\n\tB\r\n\tA1\r\n"},
        {"drag into its own subtree", "A",
         [this] { tab_.GliederungDragDrop(Tree(), PointOf("A1")); }, kSmallOutline},
        {"remove", "A", [this] { tab_.LabelHerausnehmenClick(); }, "B\r\n"},
    };
    tab_.show();
    for (const Case& c : cases) {
        Load(kSmallOutline);
        Tree()->expandAll();
        // Gone, so that only the save brings the file back; a file changed by hand would be
        // another program's change, asked about first.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(folder_.File("ideen.tree"))));
        // Selection is by node id in the store, not by clicking the widget.
        Select(c.selected);

        c.change();

        EXPECT_EQ(OutlineBytes(), c.saved) << c.name;
        // After a removal the selected node no longer exists, so its selection is not checked.
        if (std::string_view(c.name) != "remove") {
            EXPECT_EQ(tab_.SelectedNodeId(), IdOf(c.selected)) << c.name;
        }
    }
    // The count after the last case, a removal leaving only B, shows that the label follows
    // removals.
    EXPECT_EQ(Find<QLabel>("AnzahlGliederungItems")->text(), "1 Notizen");
    // window_.enables stays at 1 over all seven cases.
    EXPECT_EQ(window_.enables, 1);
}

TEST_F(OutlineTabTest, RemovingDownToNoNodeEmptiesTheFile) {
    Load("A\r\nB\r\n");
    for (const char* node : {"A", "B"}) {
        Select(node);
        tab_.LabelHerausnehmenClick();
    }
    // Removing the last node writes an empty file, not a missing one.
    EXPECT_EQ(OutlineBytes(), "");
    EXPECT_EQ(Find<QLabel>("AnzahlGliederungItems")->text(), "0 Notizen");
    // Without a selection nothing happens.
    tab_.LabelHerausnehmenClick();
    EXPECT_EQ(window_.enables, 2);
}

TEST_F(OutlineTabTest, RemovingALargeBranchAsksWhetherToSave) {
    // 100 lines: the branch "Ast" of 60 nodes and 40 more top-level nodes.
    std::string hundred = "Ast\r\n";
    // Ast plus 59 children is 60 nodes, and 40 more top-level nodes make 100 lines.
    for (int i = 1; i < 60; ++i) {
        hundred += "\tZweig" + std::to_string(i) + "\r\n";
    }
    for (int i = 0; i < 40; ++i) {
        hundred += "N" + std::to_string(i) + "\r\n";
    }
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Ja" : "Nein");
        Load(hundred);
        seams_.questions.clear();
        seams_.answers = {yes};
        Select("Ast");
        tab_.LabelHerausnehmenClick();
        ASSERT_EQ(seams_.questions.size(), 1u);
        // The question names the outline in double quotes.
        EXPECT_NE(seams_.questions[0].text.find("\"ideen\""), std::string::npos);
        Select("N0");
        tab_.LabelHerausnehmenClick();

        // "Ja" saves the removal and the change after it; "Nein" keeps the file, without a
        // second question.
        EXPECT_EQ(seams_.questions.size(), 1u);
        // With "Ja" both removals are saved, so the file starts at "N1"; with "Nein" neither is
        // saved and the second removal asks nothing.
        EXPECT_EQ(OutlineBytes(), yes ? hundred.substr(hundred.find("N1")) : hundred);
    }
    // Loaded anew after a "Nein", the outline saves its changes as ever.
    Load(hundred);
    Select("N39");
    tab_.LabelHerausnehmenClick();
    // After a fresh load, removing the last node saves everything before "N39".
    EXPECT_EQ(OutlineBytes(), hundred.substr(0, hundred.find("N39")));
}

TEST_F(OutlineTabTest, APartlyReadOutlineNeverReplacesItsFile) {
    // X jumps from level 0 to level 3, so loading stops there with one message and only A and B in
    // the tree.
    const std::string jumping = "A\r\nB\r\n\t\t\tX\r\n";
    Load(jumping);
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_FALSE(seams_.messages[0].empty());
    EXPECT_EQ(tab_.Tree().NodeCount(), 2);

    Select("A");
    tab_.ImageNachUntenClick();
    tab_.ImageNachUntenClick();
    Select("A");
    tab_.LabelHerausnehmenClick();

    // Neither moves nor the removal overwrite the file of a partly read outline.
    EXPECT_EQ(OutlineBytes(), jumping);
    // The partial-tree notice appears once, though three edits tried to save.
    EXPECT_EQ(MessagesSaying(kOutlinePartialTreeNotice), 1);

    // A complete load lifts the refusal.
    Load(kSmallOutline);
    Select("B");
    tab_.LabelHerausnehmenClick();
    EXPECT_EQ(OutlineBytes(), "A\r\n\tA1\r\n");
}

TEST_F(OutlineTabTest, ClickingANodeShowsItsItem) {
    // Note row 1 has number 7 and the new title; reference row 2 has id 12; no other items exist.
    test::PutNote(state_, 1, {.number = "7", .title = "Neuer Titel"});
    test::PutReference(state_, 2, {.id = "12"});
    struct Case {
        std::string node;
        std::vector<std::string> notes;       // shown
        std::vector<std::string> references;  // shown
        std::string message;
        std::string nodeAfter;
        ViewKind view;
    };
    const std::string moved = NoteNodeText("Alter Titel", "7");
    const std::string gone = NoteNodeText("Weg", "99");
    const Case cases[] = {
        // A note renamed since: the node takes the new title, and the file too.
        {moved, {"7"}, {}, "", NoteNodeText("Neuer Titel", "7"), ViewKind::kNote},
        // A deleted note makes nothing current.
        {gone, {}, {}, "Die Notiz existiert nicht (mehr)", gone, ViewKind::kReference},
        {ReferenceNodeText("Autor (2020) Titel", "12"),
         {},
         {"12"},
         "",
         ReferenceNodeText("Autor (2020) Titel", "12"),
         ViewKind::kReference},
        {"[=12-Autor (2020)=]", {}, {"12"}, "", "[=12-Autor (2020)=]", ViewKind::kReference},
        // A reference deleted meanwhile leaves the shown item.
        {ReferenceNodeText("Fort", "99"),
         {},
         {},
         "",
         ReferenceNodeText("Fort", "99"),
         ViewKind::kReference},
        {"Kaputt", {}, {}, kDamagedOutlineNodeMessage, "Kaputt", ViewKind::kReference},
    };
    tab_.show();
    for (const Case& c : cases) {
        Load(c.node + "\r\n");
        // Every case starts in the reference view with reference 3 and title "Etwas" current, so
        // any change comes from the click.
        state_.ViewMode = ViewKind::kReference;
        state_.CurrentReferenceId = "3";
        state_.CurrentItemTitle = "Etwas";
        window_.shownNotes.clear();
        window_.shownReferences.clear();
        seams_.messages.clear();
        window_.restarts = 0;

        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, PointOf(c.node));

        EXPECT_EQ(window_.shownNotes, c.notes) << c.node;
        EXPECT_EQ(window_.shownReferences, c.references) << c.node;
        // Each case expects either no message or exactly the one given.
        EXPECT_EQ(seams_.messages, c.message.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.message})
            << c.node;
        EXPECT_EQ(tab_.Tree().TopLevel()[0].text, c.nodeAfter) << c.node;
        // The file holds the node text as it is after the click, so a renamed note's new title is
        // written at once.
        EXPECT_EQ(OutlineBytes(), c.nodeAfter + "\r\n") << c.node;
        EXPECT_EQ(state_.ViewMode, c.view) << c.node;
        // The current reference only changes when a reference is shown; otherwise it stays "3".
        EXPECT_EQ(state_.CurrentReferenceId, c.references.empty() ? "3" : "12") << c.node;
        // The fake window records one restart for every click, including those that show nothing.
        EXPECT_EQ(window_.restarts, 1) << c.node;
    }
    // Only the first case shows a note, so note 7 is still current at the end.
    EXPECT_EQ(state_.CurrentNoteNumber, "7");
}

TEST_F(OutlineTabTest, ClickingTheNodeOfTheShownNoteShowsNothingAnew) {
    Load(NoteNodeText("Idee", "3") + "\r\n");
    state_.ViewMode = ViewKind::kNote;
    state_.CurrentItemTitle = "Idee";
    state_.CurrentItemKey = "5";
    Select(NoteNodeText("Idee", "3"));

    tab_.GliederungClick();

    EXPECT_TRUE(window_.shownNotes.empty());
    // The node's text takes the current key 5, yet the file keeps 3, so this path shows nothing
    // and does not save.
    EXPECT_EQ(tab_.Tree().TopLevel()[0].text, NoteNodeText("Idee", "5"));
    EXPECT_EQ(OutlineBytes(), NoteNodeText("Idee", "3") + "\r\n");
}

TEST_F(OutlineTabTest, AListRowDroppedOnANodeAddsTheCurrentItemBelowIt) {
    tab_.show();
    Load(kSmallOutline);
    state_.ViewMode = ViewKind::kNote;
    state_.CurrentItemTitle = "Idee";
    state_.CurrentItemKey = "5";

    // On empty space nothing happens.
    tab_.GliederungDragDrop(&window_.resultList, QPoint(5, 590));
    EXPECT_EQ(tab_.NodeAt(QPoint(5, 590)), 0);
    EXPECT_EQ(tab_.Tree().NodeCount(), 3);

    ASSERT_EQ(tab_.NodeAt(PointOf("B")), IdOf("B"));
    tab_.GliederungDragDrop(&window_.resultList, PointOf("B"));
    const std::string note = NoteNodeText("Idee", "5");
    // A drop from the result list adds the current item as the last child of the node under the
    // point and saves at once.
    EXPECT_EQ(OutlineBytes(), "A\r\n\tA1\r\nB\r\n\t" + note + "\r\n");
    EXPECT_EQ(tab_.SelectedNodeId(), IdOf(note));
    EXPECT_TRUE(ItemOf("B")->isExpanded());
    // The drop also selects the new node, expands its parent and asks the window once for the main
    // page.
    EXPECT_EQ(window_.mainPageShown, 1);
    // The count follows loads and removals only.
    EXPECT_EQ(Find<QLabel>("AnzahlGliederungItems")->text(), "3 Notizen");

    state_.ViewMode = ViewKind::kReference;
    state_.CurrentItemTitle = "Autor (2020) Titel";
    state_.CurrentItemKey = "12";
    // In the reference view the added node is a reference node built from the current title and
    // key.
    tab_.GliederungDragDrop(&window_.resultList, PointOf("A"));
    EXPECT_EQ(tab_.Tree().TopLevel()[0].children.back().text,
              ReferenceNodeText("Autor (2020) Titel", "12"));
}

TEST_F(OutlineTabTest, ADropFromAnotherProgramMovesNoNode) {
    tab_.show();
    Load(kSmallOutline);
    Select("B");
    QMimeData data;
    data.setText("fremd");
    // Every drag is welcome over the tree; only the drop decides what it means.
    QDragEnterEvent enter(PointOf("A"), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Tree()->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(PointOf("A")), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Tree()->viewport(), &drop);
    // The drop is accepted but neither moves nor adds a node, and the file stays as it was.
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(OutlineBytes(), kSmallOutline);
    EXPECT_EQ(tab_.Tree().TopLevel()[0].text, "A");
}

TEST_F(OutlineTabTest, ANodeAddedWithoutSelectionEndsTheTopLevel) {
    Load(kSmallOutline);
    // With no node selected, the new node is added at the end of the top level and becomes the
    // selection.
    tab_.AddNodeBelowSelection("Neu");
    EXPECT_EQ(OutlineBytes(), "A\r\n\tA1\r\nB\r\nNeu\r\n");
    EXPECT_EQ(tab_.SelectedNodeId(), IdOf("Neu"));
    EXPECT_EQ(window_.enables, 1);
    // A stays expanded as the load left it; adding does not fold other nodes.
    EXPECT_TRUE(ItemOf("A")->isExpanded());

    // Now Neu is selected, so the next node goes under it as a child.
    tab_.AddNodeBelowSelection("Darunter");
    EXPECT_EQ(OutlineBytes(), "A\r\n\tA1\r\nB\r\nNeu\r\n\tDarunter\r\n");
    EXPECT_EQ(window_.enables, 1);
}

TEST_F(OutlineTabTest, DepthButtonsShowLevelsAndBoldTheirCaption) {
    tab_.show();
    Load("A\r\n\tA1\r\n\t\tA11\r\n\t\t\tA111\r\nB\r\n");
    struct Case {
        const char* button;
        std::vector<bool> expanded;  // A, A1, A11
    };
    const Case cases[] = {
        {"ButtonGliederungLevel1", {false, false, false}},
        {"ButtonGliederungLevel2", {true, false, true}},
        {"ButtonGliederungLevel3", {true, true, false}},
        {"ButtonGliederungLevelAll", {true, true, true}},
    };
    // The cases run in order on the same tree, so each click starts from the fold state the
    // previous one left.
    for (const Case& c : cases) {
        QTest::mouseClick(Find<QPushButton>(c.button), Qt::LeftButton);
        std::vector<bool> expanded;
        for (const char* node : {"A", "A1", "A11"}) {
            expanded.push_back(ItemOf(node)->isExpanded());
        }
        EXPECT_EQ(expanded, c.expanded) << c.button;
        for (const Case& other : cases) {
            // Only the button just clicked has a bold caption; the other three are plain.
            EXPECT_EQ(Find<QPushButton>(other.button)->font().bold(), &other == &c) << c.button;
        }
    }
}

TEST_F(OutlineTabTest, ShowingTheTabLeavesTheFocusToTheEditor) {
    // The fake window starts with the search box as its focus target, and showing the tab moves
    // the target to the editor.
    ASSERT_EQ(window_.focusTarget, FocusControl::kSuchEingabe);
    tab_.show();
    EXPECT_EQ(window_.focusTarget, FocusControl::kFeldInhalt);
}

TEST_F(OutlineTabTest, PrintAndCrossReferenceToolsReachTheWindow) {
    tab_.show();
    QSignalSpy asked(&tab_, &OutlineTab::CrossReferenceAsked);
    QTest::mouseClick(Find<QLabel>("LabelHerausnehmen1"), Qt::LeftButton);
    QTest::mouseClick(Find<QLabel>("IconHerausnehmen2"), Qt::LeftButton);
    // Both print controls, the label and its icon, reach the window's print options.
    EXPECT_EQ(window_.printOptions, 2);
    QTest::mouseClick(Find<QLabel>("CaptionSeiteGliedern"), Qt::LeftButton);
    // QSignalSpy counts emissions; one click on the caption emits CrossReferenceAsked exactly
    // once.
    EXPECT_EQ(asked.count(), 1);
}

}  // namespace
}  // namespace tq
