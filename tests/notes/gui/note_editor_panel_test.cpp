/*
 * Checks NoteEditorPanel on the fixture's panel_, state_ and window_. Each child widget is looked
 * up by object name and type through Find and compared by pointer with the panel's accessors. The
 * tests then check captions, hints and sizes, the state before any record is shown, and how the
 * editor margins and citation panel are placed. Backlinks written into state_.BacklinkTable fill
 * the link trees through ShowBacklinkPanel, and a click on a node makes its note current through
 * window_. The last test covers the drag-over filter of the link trees.
 */
#include "notes/gui/note_editor_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "notes/gui/note_editor_fixture.h"
#include "platform/form_building.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

using testing::ElementsAre;

using NoteEditorPanelTest = test::NoteEditorFixture;

// Reads column 0 of the top-level items only, in tree order, so child items are ignored and an
// empty tree gives an empty vector.
std::vector<std::string> NodeTexts(const QTreeWidget* tree) {
    std::vector<std::string> texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        texts.push_back(tree->topLevelItem(i)->text(0).toStdString());
    }
    return texts;
}

// The Find calls whose result is not compared check nothing beyond what Find itself checks for
// that name and type.
TEST_F(NoteEditorPanelTest, LendsItsControlsUnderTheirNames) {
    EXPECT_EQ(panel_.objectName(), "PanelFeldInhalt");
    // The accessor must hand back the very widget that carries the name, not a copy or a second
    // widget of that name.
    EXPECT_EQ(Find<RichTextMemo>("Feldinhalt"), panel_.Editor());
    Find<QFrame>("PanelEditor");
    EXPECT_EQ(Find<QFrame>("PanelTitel"), panel_.TitlePanel());
    EXPECT_EQ(Find<QLineEdit>("LabelTitel"), panel_.TitleBox());
    Find<QFrame>("PanelErstelltAm");
    Find<QLabel>("LabelGeaendertAm");
    EXPECT_EQ(Find<QLabel>("IconErstelldatum"), panel_.CreatedDateIcon());
    EXPECT_EQ(Find<QLabel>("LabelErstelltAm"), panel_.CreatedDateLabel());
    Find<QPushButton>("ButtonFett");
    Find<QPushButton>("ButtonKursiv");
    Find<QPushButton>("ButtonUeberschrift");
    // ButtonSpiegelstrich and the Icon and Image names are looked up as QLabel, not QPushButton,
    // so a type change there breaks the lookup.
    Find<QLabel>("ButtonSpiegelstrich");
    Find<QLabel>("IconRefresh");
    Find<QLabel>("IconUndo");
    Find<QLabel>("IconLock");
    Find<QLabel>("ImagePin");
    Find<QLabel>("ImageStern");
    Find<QPushButton>("ButtonCutCopy");
    Find<QLabel>("PanelVergebeneKeywords");
    Find<QFrame>("PanelVollzitat2");
    Find<QLabel>("LabelVollzitat");
    EXPECT_EQ(Find<QFrame>("IconResizeVerweise"), panel_.UpperLinksLine());
    EXPECT_EQ(Find<QFrame>("IconResizeVerweise1"), panel_.LowerLinksLine());
    Find<QFrame>("PanelUnterDemText");
    Find<QLabel>("LabelVerweise");
    // BacklinkTree takes an index: 0, 1 and 2 map to BaumVerweise, BaumVerweise2 and
    // BaumVerweise3.
    EXPECT_EQ(Find<QTreeWidget>("BaumVerweise"), panel_.BacklinkTree(0));
    EXPECT_EQ(Find<QTreeWidget>("BaumVerweise2"), panel_.BacklinkTree(1));
    EXPECT_EQ(Find<QTreeWidget>("BaumVerweise3"), panel_.BacklinkTree(2));
    // Pictures that only decorate keep their names too.
    Find<QFrame>("PanelFeldinhaltIcons");
    Find<QLabel>("Image1");
    // Image3 exists from the start but begins hidden.
    EXPECT_TRUE(Find<QLabel>("Image3")->isHidden());
    Find<QLabel>("IconPictureZitat");
    Find<QFrame>("PanelVerweiseAufDieseSeite");
}

TEST_F(NoteEditorPanelTest, MarkupButtonsCarryTheirCaptionsAndHints) {
    // The three markup buttons share one fixed size; only their captions differ.
    const std::pair<QPushButton*, const char*> buttons[] = {
        {Find<QPushButton>("ButtonFett"), "f"},
        {Find<QPushButton>("ButtonKursiv"), "k"},
        {Find<QPushButton>("ButtonUeberschrift"), "H"},
    };
    for (const auto& [button, caption] : buttons) {
        // The caption literals go through fromUtf8 so that non-ASCII captions would compare
        // correctly.
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        // Equal minimum and maximum sizes pin each button at exactly 26 by 24 pixels.
        EXPECT_EQ(button->minimumSize(), QSize(26, 24));
        EXPECT_EQ(button->maximumSize(), QSize(26, 24));
    }
    EXPECT_EQ(Find<QPushButton>("ButtonFett")->toolTip(), "fetter Text");
    EXPECT_EQ(Find<QPushButton>("ButtonKursiv")->toolTip(), "kursiver Text");
    EXPECT_EQ(Find<QPushButton>("ButtonUeberschrift")->toolTip(), "Überschrift");
    EXPECT_EQ(Find<QLabel>("ButtonSpiegelstrich")->toolTip(), "Liste");
    EXPECT_EQ(Find<QLabel>("IconRefresh")->toolTip(), "Formatierung des Textes aktualisieren");
    EXPECT_EQ(Find<QLabel>("IconUndo")->toolTip(), "Änderung in den Anmerkungen rückgängig machen");
    EXPECT_EQ(Find<QLabel>("IconLock")->toolTip(), "Schreibschutz");
    EXPECT_EQ(Find<QLabel>("ImagePin")->toolTip(), "Datensatz in der Liste anpinnen");
    EXPECT_EQ(Find<QLabel>("ImageStern")->toolTip(), "Datensatz in der Liste markieren");
    EXPECT_EQ(Find<QLabel>("Image1")->toolTip(), "Notiz löschen");
    EXPECT_EQ(Find<QPushButton>("ButtonCutCopy")->text(), "copy and cut");
}

// Before any record is current, the editor is read-only with the reason kNoCurrentRecord, takes
// plain text only and leaves its context menu to the panel.
TEST_F(NoteEditorPanelTest, StartsWithNothingShownAndNothingToType) {
    EXPECT_TRUE(panel_.Editor()->isReadOnly());
    EXPECT_TRUE(panel_.Editor()->HasReadOnlyReason(ReadOnlyReason::kNoCurrentRecord));
    EXPECT_FALSE(panel_.Editor()->acceptRichText());
    EXPECT_EQ(panel_.Editor()->contextMenuPolicy(), Qt::CustomContextMenu);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Find<QLabel>("IconUndo"), Find<QLabel>("IconLock"), Find<QPushButton>("ButtonCutCopy"),
             Find<QLabel>("PanelVergebeneKeywords"), panel_.UpperLinksLine(),
             panel_.LowerLinksLine(), Find<QLabel>("LabelVerweise"),
             Find<QFrame>("PanelVollzitat2")}) {
        // Streaming the object name makes a failure say which widget is still visible.
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // A maximum height of 1 keeps the area under the text collapsed until ShowBacklinkPanel raises
    // it.
    EXPECT_EQ(Find<QFrame>("PanelUnterDemText")->maximumHeight(), 1);
    EXPECT_EQ(Find<QLabel>("LabelVerweise")->text(), "Verweise auf diese Notiz:");
    // The citation panel already has its 110-pixel height while it is still hidden.
    EXPECT_EQ(Find<QFrame>("PanelVollzitat2")->height(), 110);
    EXPECT_TRUE(Find<QLabel>("LabelVollzitat")->wordWrap());
}

TEST_F(NoteEditorPanelTest, TitleIsBoldAndTheDatesTellWhatTheyAre) {
    EXPECT_TRUE(panel_.TitleBox()->font().bold());
    EXPECT_EQ(panel_.TitleBox()->font().pointSize(), 15);
    EXPECT_FALSE(panel_.TitleBox()->hasFrame());
    EXPECT_EQ(Find<QLabel>("LabelGeaendertAm")->toolTip(), "Datum der letzten Bearbeitung");
    EXPECT_EQ(panel_.CreatedDateLabel()->toolTip(), "Erstelldatum");
    EXPECT_EQ(panel_.CreatedDateIcon()->toolTip(), "Erstelldatum");
    EXPECT_EQ(Find<QLabel>("PanelVergebeneKeywords")->toolTip(), "vergebene Schlagwörter");
}

TEST_F(NoteEditorPanelTest, EditorSpacingAndTheCitationPanelBelowTheDates) {
    // The panel is sized first so that the editor frame has a real geometry to measure.
    panel_.resize(600, 500);
    panel_.SetEditorBorderSpacing(130, 7);
    // The first argument lands in the top margin and the second in the right one; left and bottom
    // stay 0, and the PanelEditor layout holds the same margins.
    EXPECT_EQ(panel_.EditorBorderSpacing(), QMargins(0, 130, 7, 0));
    EXPECT_EQ(Find<QFrame>("PanelEditor")->layout()->contentsMargins(), QMargins(0, 130, 7, 0));

    // The panel must be shown before PlaceCitationPanel so that the date frame has its laid-out
    // geometry.
    panel_.show();
    panel_.PlaceCitationPanel();
    const QFrame* dates = Find<QFrame>("PanelErstelltAm");
    // QRect::bottom is the last row inside the frame, so +1 is the first row below it and +5
    // leaves a gap; x, width and the 110 height follow PanelEditor.
    EXPECT_EQ(Find<QFrame>("PanelVollzitat2")->geometry(),
              QRect(Find<QFrame>("PanelEditor")->x(), dates->geometry().bottom() + 1 + 5,
                    Find<QFrame>("PanelEditor")->width(), 110));
}

TEST_F(NoteEditorPanelTest, BacklinkTreesLookLikeLinks) {
    // Every one of the kBacklinkTreeCount trees must look the same: no header, no root decoration,
    // underlined text in kLinkColour and a pointing-hand cursor over the viewport.
    for (int i = 0; i < NoteEditorPanel::kBacklinkTreeCount; ++i) {
        const QTreeWidget* tree = panel_.BacklinkTree(i);
        EXPECT_TRUE(tree->isHeaderHidden());
        EXPECT_FALSE(tree->rootIsDecorated());
        EXPECT_TRUE(tree->font().underline());
        EXPECT_EQ(tree->palette().color(QPalette::Text), kLinkColour);
        EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(NoteEditorPanelTest, BacklinksFillTheTreesAndANodeClickFollowsItsLink) {
    const std::vector<std::string> links{
        "note://3 Kapitel über Zettelkästen",
        "ref://7 Müller (2020) Ein Titel",
        "note://12 Titel der Notiz",
        "note://4 anmerkungen zur Gliederung",
        "ref://9 Schmidt (1999) Eine sehr lange Überschrift, die nicht passt",
        "note://5 Entwurf",
        "note://8 Quellenlage"};
    // Links go into BacklinkTable rows 1 to 7; row 0 is left untouched.
    for (size_t i = 0; i < links.size(); ++i) {
        state_.BacklinkTable[i + 1].link = links[i];
    }
    // The link followed is a note's; the panel shows it and has the list bring it to the top.
    test::PutNote(state_, 8, {"8", "Quellenlage", "202401010101", "Woher das Wissen kommt"});
    // Seven links in an editor 700 pixels wide take three trees.
    panel_.Editor()->setFixedWidth(700);
    panel_.resize(800, 600);
    panel_.show();
    // ShowBacklinkPanel reads the table, strips scheme and number from each link and spreads the
    // titles over the trees.
    panel_.ShowBacklinkPanel();

    // Titles come out sorted without regard to case ("anmerkungen" comes before "Entwurf") and
    // fill the trees column by column, three per tree, which gives 3, 3 and 1 for seven links.
    EXPECT_THAT(NodeTexts(panel_.BacklinkTree(0)),
                ElementsAre("anmerkungen zur Gliederung", "Entwurf", "Kapitel über Zettelkästen"));
    EXPECT_THAT(
        NodeTexts(panel_.BacklinkTree(1)),
        ElementsAre("Müller (2020) Ein Titel", "Quellenlage", "Schmidt (1999) Eine sehr lange..."));
    EXPECT_THAT(NodeTexts(panel_.BacklinkTree(2)), ElementsAre("Titel der Notiz"));
    EXPECT_FALSE(Find<QLabel>("LabelVerweise")->isHidden());
    // Once backlinks are shown, the area under the text is no longer held at 1 pixel and the upper
    // line is drawn as a horizontal rule.
    EXPECT_GT(Find<QFrame>("PanelUnterDemText")->maximumHeight(), 1);
    EXPECT_EQ(panel_.UpperLinksLine()->frameShape(), QFrame::HLine);

    // The second node of the middle tree is the fifth entry across the trees.
    QTreeWidget* tree = panel_.BacklinkTree(1);
    const QRect rect = tree->visualItemRect(tree->topLevelItem(1));
    // The point sits 5 pixels in from the node's left edge at its vertical centre, so it hits the
    // node's text and not the tree's blank area.
    const QPoint point(rect.left() + 5, rect.center().y());
    // The links panel takes its new height once the layout has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->viewport()->rect().contains(point); }));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
    // The clicked node is note 8, so window_ records its title as brought to the top, and the
    // editor now shows the text put in by PutNote.
    EXPECT_THAT(window_.broughtToTop, ElementsAre("Quellenlage"));
    EXPECT_EQ(state_.CurrentNoteNumber, "8");
    EXPECT_EQ(panel_.Editor()->Text(), "Woher das Wissen kommt");
}

TEST_F(NoteEditorPanelTest, TheLinkTreesWelcomeOnlyADragFromTheWindowsResultList) {
    // Only the window's result list is accepted as the drag source; the editor and a null source
    // are both rejected.
    EXPECT_TRUE(panel_.BaumVerweiseDragOver(&window_.resultList));
    EXPECT_FALSE(panel_.BaumVerweiseDragOver(panel_.Editor()));
    EXPECT_FALSE(panel_.BaumVerweiseDragOver(nullptr));
}

}  // namespace
}  // namespace tq
