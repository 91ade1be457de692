/*
 * Checks the outline tab of the main window: its popup menu, loading and reloading the outline
 * file, and showing a note from a node. It also covers adding notes to the outline by drop or
 * through the cross-reference dialog, and the print shortcut to the settings. The outline file
 * holds one node per CRLF-ended line, with leading tabs giving the depth, and most tests compare
 * the whole file after a change. StartWithOutline writes that file before the start-up so the
 * start-up loads it, then adds the two notes it names.
 */
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/outline_tab.h"
#include "notes/outline_node_text.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"

namespace tq {
namespace {

class OutlineWindowTest : public test::FensterFixture {
  protected:
    // Started with two notes and an outline of both, on the outline tab.
    TFenster& StartWithOutline() {
        // Two nodes: Erste Idee at the top, and Zweite Idee one tab deeper as its child.
        WriteFileAtomically(
            folder_.File("ideen.tree"),
            NoteNodeText("Erste Idee", "1") + "\r\n\t" + NoteNodeText("Zweite Idee", "2") + "\r\n");
        TFenster& f = StartEmpty();
        AddNote(1, "Erste Idee", "Text eins", "202612140900");
        AddNote(2, "Zweite Idee", "Text zwei", "202612140901");
        f.IconGliederungKleinClick();
        f.show();
        return f;
    }

    QTreeWidget* Tree(TFenster& f) {
        return test::FindNamed<QTreeWidget>(*f.OutlinePart(), "Gliederung");
    }
};

TEST_F(OutlineWindowTest, ARightClickInTheTreeOpensTheListsPopupMenu) {
    TFenster& f = StartWithOutline();
    auto* popup = test::FindNamed<QMenu>(f, "PopupListe");
    // The signal is emitted directly instead of sending a right click. The popup is hidden at the
    // end so it is not left open.
    Q_EMIT Tree(f)->customContextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(test::FindNamed<QAction>(f, "MenueLock")->isVisible());
    popup->hide();
}

TEST_F(OutlineWindowTest, TheStartUpLoadsTheOutlineTheSettingsName) {
    // The settings name kapitel.tree; its two lines give two nodes, and the count label reads them
    // as notes.
    StoreSettings({{"gliederungsdatei", "kapitel.tree"}});
    WriteFileAtomically(folder_.File("kapitel.tree"), "K1\r\nK2\r\n");
    TFenster& f = StartEmpty();
    EXPECT_EQ(f.OutlinePart()->Tree().NodeCount(), 2);
    EXPECT_EQ(test::FindNamed<QLabel>(*f.OutlinePart(), "AnzahlGliederungItems")->text(),
              "2 Notizen");
}

TEST_F(OutlineWindowTest, ASettingThatLeavesTheDataFolderFallsBackToTheDefault) {
    // The name leads out of the data folder, so it is dropped and the default ideen.tree is used
    // instead.
    StoreSettings({{"gliederungsdatei", "../fremd.tree"}});
    StartEmpty();
    EXPECT_EQ(state_.OutlineFileName, "ideen.tree");
}

TEST_F(OutlineWindowTest, CtrlShiftGReloadsTheOutlineAndTheMenuShowsIt) {
    TFenster& f = StartWithOutline();
    EXPECT_EQ(f.OutlinePart()->Tree().NodeCount(), 2);
    // The file gets three lines behind the program's back, and only the key makes the tree read it
    // again.
    WriteFileAtomically(folder_.File("ideen.tree"), "A\r\nB\r\nC\r\n");
    f.Pages()->setCurrentWidget(f.MainPage());
    f.FormKeyDown(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.OutlinePart()->Tree().NodeCount(), 3);

    // From the settings page, with the list tab current, the menu item must bring back both the
    // main page and the outline tab.
    f.ImageEinstellungenClick();
    f.SearchTabs()->setCurrentWidget(f.SearchPart());
    test::MenuItem(f, "MenuItem3")->trigger();
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.OutlinePart());
    EXPECT_TRUE(f.OutlinePart()->IsShown());
}

TEST_F(OutlineWindowTest, ClickingANoteNodeShowsTheNoteInTheEditor) {
    TFenster& f = StartWithOutline();
    QTreeWidget* tree = Tree(f);
    // The second note's node is the child of the first top-level node.
    QTreeWidgetItem* second = tree->topLevelItem(0)->child(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(second).center());
    EXPECT_EQ(state_.ViewMode, ViewKind::kNote);
    EXPECT_EQ(state_.CurrentNoteNumber, "2");
    EXPECT_EQ(f.EditorPart()->TitleBox()->text(), "Zweite Idee");
    // The title shows at once, but the editor text only appears after the refresh the click
    // started.
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
    f.TimerTimer();
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Text zwei");
}

TEST_F(OutlineWindowTest, AListRowDroppedOnANodeJoinsTheOutlineFile) {
    TFenster& f = StartWithOutline();
    AddNote(3, "Dritte Idee", "Text drei", "202612140902");
    f.IconVolltextSucheKleinClick();
    // Listing and showing the third note makes it the current item, which is what the drop adds.
    ShowListed(f, "Dritte Idee");
    ASSERT_EQ(state_.CurrentItemTitle, "Dritte Idee");
    f.IconGliederungKleinClick();
    QTreeWidget* tree = Tree(f);

    // Dropped on the top-level node, the third note joins as that node's last child, one tab deep
    // after Zweite Idee.
    f.OutlinePart()->GliederungDragDrop(f.SearchPart()->ListAsDragSource(),
                                        tree->visualItemRect(tree->topLevelItem(0)).center());

    EXPECT_EQ(ReadWholeFile(folder_.File("ideen.tree")),
              NoteNodeText("Erste Idee", "1") + "\r\n\t" + NoteNodeText("Zweite Idee", "2") +
                  "\r\n\t" + NoteNodeText("Dritte Idee", "3") + "\r\n");
}

// The drag starts as a user's does, with the mouse pressed on a row and moved, not after a click
// on it. The offscreen platform then ends the drag at once, so the test goes on with the events
// the platform would deliver, carrying the data the list's model makes for the dragged row.
TEST_F(OutlineWindowTest, AListRowDraggedOverTheOutlineTabIsDroppedOnANode) {
    TFenster& f = StartWithOutline();
    AddNote(3, "Dritte Idee", "Text drei", "202612140902");
    f.IconVolltextSucheKleinClick();
    ShowListed(f, "Erste Idee");
    StringGrid* list = test::ListeOf(f);
    int dragged = 0;
    // Finds the list row of the third note, and the assertion stops the scan at the end of the
    // list.
    while (state_.ResultList.Cell(dragged, kListTitle) != "Dritte Idee") {
        ASSERT_LT(++dragged, kResultListRows);
    }
    const QPoint onRow = list->visualRect(list->model()->index(dragged, 0)).center();
    // A press and two moves up, the second 40 pixels from the press, start the drag the way a user
    // does.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, onRow);
    QTest::mouseMove(list->viewport(), onRow + QPoint(0, -5));
    QTest::mouseMove(list->viewport(), onRow + QPoint(0, -40));
    // The dragged row is the current item, as the drop adds that.
    EXPECT_EQ(state_.CurrentItemTitle, "Dritte Idee");
    // The model's mime data for the row is owned here and stands for what the drag carries in each
    // later event.
    const std::unique_ptr<QMimeData> row(
        list->model()->mimeData({list->model()->index(dragged, 0)}));
    ASSERT_NE(row, nullptr);
    QTabBar* tabs = f.SearchTabs()->tabBar();
    // Without this the platform delivers no drag to the tab bar at all.
    EXPECT_TRUE(tabs->acceptDrops());

    // Tab 1 is the outline tab; the drag is entered and moved over its middle.
    const QPoint overOutlineTab = tabs->tabRect(1).center();
    QDragEnterEvent enter(overOutlineTab, Qt::CopyAction, row.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(tabs, &enter);
    QDragMoveEvent move(overOutlineTab, Qt::CopyAction, row.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(tabs, &move);
    // Not at once: a drag that only passes over the tab leaves the list in place.
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());
    // The switch is waited for, up to two seconds, and the leave event then ends the drag over the
    // tab bar.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return f.SearchTabs()->currentWidget() == f.OutlinePart(); }, 2000));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(tabs, &leave);

    QTreeWidget* tree = Tree(f);
    QWidget* viewport = tree->viewport();
    // This time the drop lands on Zweite Idee's node, so the third note becomes its child, two
    // tabs deep.
    const QPoint onSecond = tree->visualItemRect(tree->topLevelItem(0)->child(0)).center();
    QDragEnterEvent enterTree(onSecond, Qt::CopyAction, row.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &enterTree);
    EXPECT_TRUE(enterTree.isAccepted());
    QDropEvent drop(QPointF(onSecond), Qt::CopyAction, row.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &drop);

    EXPECT_EQ(ReadWholeFile(folder_.File("ideen.tree")),
              NoteNodeText("Erste Idee", "1") + "\r\n\t" + NoteNodeText("Zweite Idee", "2") +
                  "\r\n\t\t" + NoteNodeText("Dritte Idee", "3") + "\r\n");
    // The drag took the release; only the test's own record of the button is ended here.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, onRow);
}

TEST_F(OutlineWindowTest, PrintOpensTheSettingsOnTheirPrintOptions) {
    TFenster& f = StartWithOutline();
    // The print label switches to the settings page with its print options tab current.
    QTest::mouseClick(test::FindNamed<QLabel>(*f.OutlinePart(), "LabelHerausnehmen1"),
                      Qt::LeftButton);
    EXPECT_EQ(f.Pages()->currentWidget(), f.SettingsPart());
    auto* options = test::FindNamed<QTabWidget>(*f.SettingsPart(), "RegisterOptionen");
    EXPECT_EQ(options->currentWidget()->objectName(), "SeiteOptionenDrucken");
}

TEST_F(OutlineWindowTest, PrintPresetsTheOutlineAlsoWhenThePrintOptionsWereLeftOpen) {
    TFenster& f = StartWithOutline();
    // The settings were left on their print options with the whole list chosen.
    f.Pages()->setCurrentWidget(f.SettingsPart());
    f.SettingsPart()->ShowPrintTab();
    test::FindNamed<QRadioButton>(*f.SettingsPart(), "OptionAlleSeiten")->setChecked(true);
    f.IconGliederungKleinClick();
    // The page must really be away from the settings, so the click has to bring them back and
    // preset the outline option over the earlier choice.
    ASSERT_NE(f.Pages()->currentWidget(), f.SettingsPart());

    QTest::mouseClick(test::FindNamed<QLabel>(*f.OutlinePart(), "LabelHerausnehmen1"),
                      Qt::LeftButton);

    EXPECT_EQ(f.Pages()->currentWidget(), f.SettingsPart());
    EXPECT_TRUE(
        test::FindNamed<QRadioButton>(*f.SettingsPart(), "OptionGliederungDrucken")->isChecked());
}

TEST_F(OutlineWindowTest, NotizGliedernAddsTheChosenHitBelowTheSelectedNode) {
    TFenster& f = StartWithOutline();
    // The dialog lives on the stack for this test only and fills the first companion slot.
    TQVerweis dialog(state_, seams_, f.CrossReferenceSide(), &f);
    f.SetCompanionForms({&dialog, nullptr, nullptr, nullptr});
    AddNote(3, "Dritte Idee", "Text drei", "202612140902");
    // The first top-level node is selected, so the chosen hit goes below it.
    f.OutlinePart()->SelectNode(f.OutlinePart()->Tree().TopLevel()[0].id);

    QTest::mouseClick(test::FindNamed<QLabel>(*f.OutlinePart(), "CaptionSeiteGliedern"),
                      Qt::LeftButton);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Gliedern"));
    // The lowercase search text still gives Dritte Idee as the first row.
    QTest::keyClicks(test::FindNamed<QLineEdit>(dialog, "QSuche"), QStringLiteral("dritte"));
    test::FindNamed<QListWidget>(dialog, "QListe")->setCurrentRow(0);
    test::FindNamed<QPushButton>(dialog, "ButtonGliedern")->click();

    EXPECT_EQ(ReadWholeFile(folder_.File("ideen.tree")),
              NoteNodeText("Erste Idee", "1") + "\r\n\t" + NoteNodeText("Zweite Idee", "2") +
                  "\r\n\t" + NoteNodeText("Dritte Idee", "3") + "\r\n");
    // A successful Gliedern shows no message.
    EXPECT_TRUE(seams_.messages.empty());
}

}  // namespace
}  // namespace tq
