/*
 * Tests the main window's periodic refresh, TimerTimer, which shows the list's selected item in
 * the editor and first stores typing not yet committed. It also sets marker icons, word wrap, the
 * keyword panel and the citation panel's layout, searches again and arms the autosave. The fixture
 * fills two notes and one reference and lists them all. Select moves the list row and runs one
 * refresh by hand, so no test waits for the timer. The last tests check how handlers start and
 * stop the refresh countdown.
 */
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"

namespace tq {
namespace {

// A started main window whose list shows the given notes, newest first, and one reference.
class RefreshWindowTest : public test::FensterFixture {
  protected:
    TFenster& StartWithItems() {
        TFenster& f = StartEmpty();
        // Note 1's text holds "rechtlich", which the keyword test relies on; note 2's text carries
        // the markers.
        AddNote(1, "Kant", "Vernunft und rechtlich Gebotenes", "202401010101");
        AddNote(2, "Marker", "#pin# #lock# #tag# #nowordwrap# Zeile", "202402010101");
        AddReference(3, "Rawls", "1971", "A Theory of Justice", "Gerechtigkeit", "202403010101");
        f.SearchPart()->AlleAnzeigenClick();
        return f;
    }

    // Scans the first kResultListRows rows for an exact title; on a miss it records a failure and
    // returns 0 so the test can go on.
    int ListRowOf(const std::string& title) {
        for (int row = 0; row < kResultListRows; ++row) {
            if (state_.ResultList.Cell(row, kListTitle) == title) {
                return row;
            }
        }
        ADD_FAILURE() << title << " is not listed";
        return 0;
    }

    void Select(TFenster& f, const std::string& title) {
        test::ListeOf(f)->SetRow(ListRowOf(title));
        // Calling the timer handler directly makes the refresh happen synchronously.
        f.TimerTimer();
    }
};

TEST_F(RefreshWindowTest, TheSelectedNoteIsShownWithoutCitationPanel) {
    TFenster& f = StartWithItems();
    // Set beforehand so the refresh is seen to clear the changed flag and hide the undo icon.
    state_.EditorTextChanged = true;
    test::FindNamed<QLabel>(*f.EditorPart(), "IconUndo")->show();
    Select(f, "Kant");

    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft und rechtlich Gebotenes");
    EXPECT_EQ(state_.ViewMode, ViewKind::kNote);
    EXPECT_EQ(state_.CurrentNoteNumber, "1");
    EXPECT_EQ(f.EditorPart()->UndoSnapshot, "Vernunft und rechtlich Gebotenes");
    EXPECT_FALSE(state_.EditorTextChanged);
    EXPECT_TRUE(test::FindNamed<QLabel>(*f.EditorPart(), "IconUndo")->isHidden());
    EXPECT_TRUE(test::FindNamed<QFrame>(*f.EditorPart(), "PanelVollzitat2")->isHidden());
    const QMargins spacing =
        test::FindNamed<QFrame>(*f.EditorPart(), "PanelEditor")->layout()->contentsMargins();
    // Without the citation panel the editor's top margin is 30; with it, it becomes 130.
    EXPECT_EQ(spacing.top(), 30);
    EXPECT_EQ(spacing.right(), 30);
    // A short text gets the caret at its end.
    EXPECT_EQ(f.EditorPart()->Editor()->CaretPosition(), f.EditorPart()->Editor()->TextLength());
    // After a refresh has run, the refresh countdown is no longer active.
    EXPECT_FALSE(f.RefreshCountdown()->isActive());
}

TEST_F(RefreshWindowTest, TypingNotYetCommittedIsKeptWhenTheNextItemIsShown) {
    TFenster& f = StartWithItems();
    Select(f, "Kant");
    // Keys typed right after a click in the list, before its refresh came.
    test::ListeOf(f)->SetRow(ListRowOf("Marker"));
    f.EditorPart()->Editor()->SetText(QStringLiteral("Vernunft und mehr"));
    state_.EditorTextChanged = true;
    f.TimerTimer();
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Vernunft und mehr");
    EXPECT_EQ(state_.CurrentNoteNumber, "2");
}

TEST_F(RefreshWindowTest, MarkersSetIconsAndWordWrap) {
    TFenster& f = StartWithItems();
    // The markers in note 2's text switch pin and star on, show the lock and turn off wrapping,
    // with both scroll bars always shown; selecting Kant resets all of these.
    Select(f, "Marker");
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "ImagePin")->pixmap().toImage(),
              LoadMarkerPictures().pinOn.toImage());
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "ImageStern")->pixmap().toImage(),
              LoadMarkerPictures().starOn.toImage());
    EXPECT_FALSE(test::FindNamed<QLabel>(*f.EditorPart(), "IconLock")->isHidden());
    EXPECT_EQ(f.EditorPart()->Editor()->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(f.EditorPart()->Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(f.EditorPart()->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    Select(f, "Kant");
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "ImagePin")->pixmap().toImage(),
              LoadMarkerPictures().pinOff.toImage());
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "ImageStern")->pixmap().toImage(),
              LoadMarkerPictures().starOff.toImage());
    EXPECT_TRUE(test::FindNamed<QLabel>(*f.EditorPart(), "IconLock")->isHidden());
    EXPECT_EQ(f.EditorPart()->Editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(f.EditorPart()->Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.EditorPart()->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(RefreshWindowTest, KeywordPanelShowsTheKeywordsInTheText) {
    TFenster& f = StartWithItems();
    // Only "Recht" is listed, each keyword followed by a space; the marker note shows none, so the
    // panel is hidden.
    state_.KeywordList = {"Staat", "Recht"};
    Select(f, "Kant");
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "PanelVergebeneKeywords")->text(), "Recht ");
    EXPECT_FALSE(test::FindNamed<QLabel>(*f.EditorPart(), "PanelVergebeneKeywords")->isHidden());
    Select(f, "Marker");
    EXPECT_TRUE(test::FindNamed<QLabel>(*f.EditorPart(), "PanelVergebeneKeywords")->isHidden());
}

TEST_F(RefreshWindowTest, AReferenceRowShowsTheCitationPanel) {
    TFenster& f = StartWithItems();
    // A reference appears in the list as author, year in parentheses, and title.
    Select(f, "Rawls (1971) A Theory of Justice");
    EXPECT_EQ(state_.ViewMode, ViewKind::kReference);
    EXPECT_EQ(state_.CurrentReferenceId, "3");
    EXPECT_FALSE(test::FindNamed<QFrame>(*f.EditorPart(), "PanelVollzitat2")->isHidden());
    // The 110-high panel sits above the editor, whose top margin grows to 130, and takes the
    // editor's width.
    EXPECT_EQ(test::FindNamed<QFrame>(*f.EditorPart(), "PanelVollzitat2")->height(), 110);
    EXPECT_EQ(
        test::FindNamed<QFrame>(*f.EditorPart(), "PanelEditor")->layout()->contentsMargins().top(),
        130);
    EXPECT_EQ(test::FindNamed<QFrame>(*f.EditorPart(), "PanelVollzitat2")->width(),
              f.EditorPart()->Editor()->width());
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "LabelVollzitat")->font().pointSize(),
              state_.EditorFontSize);
}

TEST_F(RefreshWindowTest, TheOutlineTabKeepsTheCurrentNote) {
    TFenster& f = StartWithItems();
    Select(f, "Kant");
    // While the outline tab is current, a changed list row does not change the shown note.
    f.SearchTabs()->setCurrentWidget(f.OutlinePart());
    test::ListeOf(f)->SetRow(ListRowOf("Marker"));
    f.TimerTimer();
    EXPECT_EQ(state_.CurrentNoteNumber, "1");
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft und rechtlich Gebotenes");
}

TEST_F(RefreshWindowTest, TheOutlineTreeFollowsTheShownNoteAndTheListsClick) {
    TFenster& f = StartWithItems();
    Select(f, "Kant");
    ASSERT_EQ(f.EditorPart()->TitleBox()->text(), "Kant");
    auto* tree = f.OutlinePart()->findChild<QTreeWidget*>(QStringLiteral("Gliederung"));
    ASSERT_NE(tree, nullptr);
    // Multi-selection lets both items start selected; opening the outline tab leaves only the item
    // naming the shown note selected.
    tree->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* shown = new QTreeWidgetItem(tree, {QStringLiteral("Kant (Kapitel 1)")});
    auto* other = new QTreeWidgetItem(tree, {QStringLiteral("Marker")});
    shown->setSelected(true);
    other->setSelected(true);

    f.SearchTabs()->setCurrentWidget(f.OutlinePart());
    EXPECT_TRUE(shown->isSelected());
    EXPECT_FALSE(other->isSelected());

    f.SearchPart()->ListeClick(Qt::NoModifier);
    // A list click greys the tree's highlight.
    EXPECT_EQ(tree->palette().color(QPalette::Highlight), QColor(0x80, 0x80, 0x80));
}

TEST_F(RefreshWindowTest, SearchesAgainOnlyForANewLongEnoughQuery) {
    TFenster& f = StartWithItems();
    // Two letters are too short, so no search is stored; three letters are.
    test::SuchEingabeOf(f)->setText(QStringLiteral("ve"));
    f.TimerTimer();
    EXPECT_EQ(state_.LastSearchQuery, "");

    test::SuchEingabeOf(f)->setText(QStringLiteral("ver"));
    f.TimerTimer();
    EXPECT_EQ(state_.LastSearchQuery, "ver");

    f.EditorPart()->UndoSnapshot = "unverändert";
    // "VER" differs from "ver" only in case, so the stored query stays "ver".
    test::SuchEingabeOf(f)->setText(QStringLiteral("VER"));
    f.TimerTimer();
    EXPECT_EQ(state_.LastSearchQuery, "ver");
}

TEST_F(RefreshWindowTest, ArmsTheAutosaveOnlyAboveTheThreshold) {
    TFenster& f = StartWithItems();
    // The threshold is strict: a count equal to it leaves the autosave off, one above arms it for
    // 5000 ms.
    state_.AutosaveThreshold = 2500;
    state_.ChangeCounter = 2500;
    f.TimerTimer();
    EXPECT_FALSE(f.AutoSaveCountdown()->isActive());
    state_.ChangeCounter = 2501;
    f.TimerTimer();
    EXPECT_TRUE(f.AutoSaveCountdown()->isActive());
    EXPECT_EQ(f.AutoSaveCountdown()->interval(), 5000);
    // The next refresh disarms it again before deciding anew.
    state_.ChangeCounter = 0;
    f.TimerTimer();
    EXPECT_FALSE(f.AutoSaveCountdown()->isActive());
}

TEST_F(RefreshWindowTest, HandlersArmTheRefreshTheirWay) {
    TFenster& f = StartWithItems();
    // Stopped first, so activity after the click shows that ListeClick armed it, for 500 ms; a key
    // in the search field stops it.
    f.RefreshCountdown()->stop();
    f.SearchPart()->ListeClick(Qt::NoModifier);
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
    EXPECT_EQ(f.RefreshCountdown()->interval(), 500);
    f.SearchPart()->SuchEingabeKeyDown(Qt::Key_A);
    EXPECT_FALSE(f.RefreshCountdown()->isActive());

    f.RestartRefreshTimer();
    const int remainingAfterRestart = f.RefreshCountdown()->remainingTime();
    // Enabling after a restart must not lengthen the time left.
    f.EnableRefreshTimer();
    EXPECT_LE(f.RefreshCountdown()->remainingTime(), remainingAfterRestart);
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
}

}  // namespace
}  // namespace tq
