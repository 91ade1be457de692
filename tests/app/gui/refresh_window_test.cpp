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
        AddNote(1, "Kant", "Vernunft und rechtlich Gebotenes", "202401010101");
        AddNote(2, "Marker", "#pin# #lock# #tag# #nowordwrap# Zeile", "202402010101");
        AddReference(3, "Rawls", "1971", "A Theory of Justice", "Gerechtigkeit", "202403010101");
        f.SeiteVolltextsuche->AlleAnzeigenClick();
        return f;
    }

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
        f.TimerTimer();
    }
};

TEST_F(RefreshWindowTest, TheSelectedNoteIsShownWithoutCitationPanel) {
    TFenster& f = StartWithItems();
    state_.EditorTextChanged = true;
    test::FindNamed<QLabel>(*f.PanelFeldInhalt, "IconUndo")->show();
    Select(f, "Kant");

    EXPECT_EQ(f.PanelFeldInhalt->Editor()->Text(), "Vernunft und rechtlich Gebotenes");
    EXPECT_EQ(state_.ViewMode, ViewKind::kNote);
    EXPECT_EQ(state_.CurrentNoteNumber, "1");
    EXPECT_EQ(f.PanelFeldInhalt->UndoSnapshot, "Vernunft und rechtlich Gebotenes");
    EXPECT_FALSE(state_.EditorTextChanged);
    EXPECT_TRUE(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "IconUndo")->isHidden());
    EXPECT_TRUE(test::FindNamed<QFrame>(*f.PanelFeldInhalt, "PanelVollzitat2")->isHidden());
    const QMargins spacing =
        test::FindNamed<QFrame>(*f.PanelFeldInhalt, "PanelEditor")->layout()->contentsMargins();
    EXPECT_EQ(spacing.top(), 30);
    EXPECT_EQ(spacing.right(), 30);
    // A short text gets the caret at its end.
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->CaretPosition(),
              f.PanelFeldInhalt->Editor()->TextLength());
    EXPECT_FALSE(f.Timer->isActive());
}

TEST_F(RefreshWindowTest, TypingNotYetCommittedIsKeptWhenTheNextItemIsShown) {
    TFenster& f = StartWithItems();
    Select(f, "Kant");
    // Keys typed right after a click in the list, before its refresh came.
    test::ListeOf(f)->SetRow(ListRowOf("Marker"));
    f.PanelFeldInhalt->Editor()->SetText(QStringLiteral("Vernunft und mehr"));
    state_.EditorTextChanged = true;
    f.TimerTimer();
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Vernunft und mehr");
    EXPECT_EQ(state_.CurrentNoteNumber, "2");
}

TEST_F(RefreshWindowTest, MarkersSetIconsAndWordWrap) {
    TFenster& f = StartWithItems();
    Select(f, "Marker");
    EXPECT_EQ(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "ImagePin")->pixmap().toImage(),
              LoadMarkerPictures().pinOn.toImage());
    EXPECT_EQ(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "ImageStern")->pixmap().toImage(),
              LoadMarkerPictures().starOn.toImage());
    EXPECT_FALSE(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "IconLock")->isHidden());
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    Select(f, "Kant");
    EXPECT_EQ(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "ImagePin")->pixmap().toImage(),
              LoadMarkerPictures().pinOff.toImage());
    EXPECT_EQ(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "ImageStern")->pixmap().toImage(),
              LoadMarkerPictures().starOff.toImage());
    EXPECT_TRUE(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "IconLock")->isHidden());
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(RefreshWindowTest, KeywordPanelShowsTheKeywordsInTheText) {
    TFenster& f = StartWithItems();
    state_.KeywordList = {"Staat", "Recht"};
    Select(f, "Kant");
    EXPECT_EQ(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "PanelVergebeneKeywords")->text(),
              "Recht ");
    EXPECT_FALSE(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "PanelVergebeneKeywords")->isHidden());
    Select(f, "Marker");
    EXPECT_TRUE(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "PanelVergebeneKeywords")->isHidden());
}

TEST_F(RefreshWindowTest, AReferenceRowShowsTheCitationPanel) {
    TFenster& f = StartWithItems();
    Select(f, "Rawls (1971) A Theory of Justice");
    EXPECT_EQ(state_.ViewMode, ViewKind::kReference);
    EXPECT_EQ(state_.CurrentReferenceId, "3");
    EXPECT_FALSE(test::FindNamed<QFrame>(*f.PanelFeldInhalt, "PanelVollzitat2")->isHidden());
    EXPECT_EQ(test::FindNamed<QFrame>(*f.PanelFeldInhalt, "PanelVollzitat2")->height(), 110);
    EXPECT_EQ(test::FindNamed<QFrame>(*f.PanelFeldInhalt, "PanelEditor")
                  ->layout()
                  ->contentsMargins()
                  .top(),
              130);
    EXPECT_EQ(test::FindNamed<QFrame>(*f.PanelFeldInhalt, "PanelVollzitat2")->width(),
              f.PanelFeldInhalt->Editor()->width());
    EXPECT_EQ(test::FindNamed<QLabel>(*f.PanelFeldInhalt, "LabelVollzitat")->font().pointSize(),
              state_.EditorFontSize);
}

TEST_F(RefreshWindowTest, TheOutlineTabKeepsTheCurrentNote) {
    TFenster& f = StartWithItems();
    Select(f, "Kant");
    f.RegisterSuche->setCurrentWidget(f.SeiteGliederung);
    test::ListeOf(f)->SetRow(ListRowOf("Marker"));
    f.TimerTimer();
    EXPECT_EQ(state_.CurrentNoteNumber, "1");
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->Text(), "Vernunft und rechtlich Gebotenes");
}

TEST_F(RefreshWindowTest, TheOutlineTreeFollowsTheShownNoteAndTheListsClick) {
    TFenster& f = StartWithItems();
    Select(f, "Kant");
    ASSERT_EQ(f.PanelFeldInhalt->TitleBox()->text(), "Kant");
    auto* tree = f.SeiteGliederung->findChild<QTreeWidget*>(QStringLiteral("Gliederung"));
    ASSERT_NE(tree, nullptr);
    tree->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* shown = new QTreeWidgetItem(tree, {QStringLiteral("Kant (Kapitel 1)")});
    auto* other = new QTreeWidgetItem(tree, {QStringLiteral("Marker")});
    shown->setSelected(true);
    other->setSelected(true);

    f.RegisterSuche->setCurrentWidget(f.SeiteGliederung);
    EXPECT_TRUE(shown->isSelected());
    EXPECT_FALSE(other->isSelected());

    f.SeiteVolltextsuche->ListeClick(Qt::NoModifier);
    EXPECT_EQ(tree->palette().color(QPalette::Highlight), QColor(0x80, 0x80, 0x80));
}

TEST_F(RefreshWindowTest, SearchesAgainOnlyForANewLongEnoughQuery) {
    TFenster& f = StartWithItems();
    test::SuchEingabeOf(f)->setText(QStringLiteral("ve"));
    f.TimerTimer();
    EXPECT_EQ(state_.LastSearchQuery, "");

    test::SuchEingabeOf(f)->setText(QStringLiteral("ver"));
    f.TimerTimer();
    EXPECT_EQ(state_.LastSearchQuery, "ver");

    f.PanelFeldInhalt->UndoSnapshot = "unverändert";
    test::SuchEingabeOf(f)->setText(QStringLiteral("VER"));
    f.TimerTimer();
    EXPECT_EQ(state_.LastSearchQuery, "ver");
}

TEST_F(RefreshWindowTest, ArmsTheAutosaveOnlyAboveTheThreshold) {
    TFenster& f = StartWithItems();
    state_.AutosaveThreshold = 2500;
    state_.ChangeCounter = 2500;
    f.TimerTimer();
    EXPECT_FALSE(f.AutoSave->isActive());
    state_.ChangeCounter = 2501;
    f.TimerTimer();
    EXPECT_TRUE(f.AutoSave->isActive());
    EXPECT_EQ(f.AutoSave->interval(), 5000);
    // The next refresh disarms it again before deciding anew.
    state_.ChangeCounter = 0;
    f.TimerTimer();
    EXPECT_FALSE(f.AutoSave->isActive());
}

TEST_F(RefreshWindowTest, HandlersArmTheRefreshTheirWay) {
    TFenster& f = StartWithItems();
    f.Timer->stop();
    f.SeiteVolltextsuche->ListeClick(Qt::NoModifier);
    EXPECT_TRUE(f.Timer->isActive());
    EXPECT_EQ(f.Timer->interval(), 500);
    f.SeiteVolltextsuche->SuchEingabeKeyDown(Qt::Key_A);
    EXPECT_FALSE(f.Timer->isActive());

    f.RestartRefreshTimer();
    const int remainingAfterRestart = f.Timer->remainingTime();
    f.EnableRefreshTimer();
    EXPECT_LE(f.Timer->remainingTime(), remainingAfterRestart);
    EXPECT_TRUE(f.Timer->isActive());
}

}  // namespace
}  // namespace tq
