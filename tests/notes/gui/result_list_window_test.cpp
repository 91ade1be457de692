/*
 * Drives the result list of a started main window through the fixture, with records added straight
 * into the tables. The tests cover Ctrl+wheel font sizing, plain wheel scrolling and the page
 * buttons, wheel steps that move the selected row, the editor's popup copying and pasting, and a
 * list click whose note appears only on the next refresh. The tests stop the refresh countdown
 * before acting and call TimerTimer themselves, so isActive shows that the action re-armed the
 * countdown and the refresh runs at a known point.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"

namespace tq {
namespace {

// A started main window with an empty data folder; the tests put their records into the tables.
class ResultListWindowTest : public test::FensterFixture {};

TEST_F(ResultListWindowTest, CtrlWheelSizesTheListFontAndIconsPage) {
    TFenster& f = StartEmpty();
    // 300 notes give more rows than fit in the list, so the list can scroll and page; the stamps
    // end in row % 60 + 10, which is always two digits.
    for (int row = 100; row < 400; ++row) {
        AddNote(row, "Notiz " + std::to_string(row), "x",
                "2024010101" + std::to_string(row % 60 + 10));
    }
    f.SearchPart()->AlleAnzeigenClick();
    f.show();
    const int fontSize = test::ListeOf(f)->font().pointSize();
    // Builds a wheel event at viewport point 20,20 with an angle delta of (0, delta) and sends it
    // synchronously, so its effect can be checked on the next line; 120 is one notch.
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(20, 20),
                          test::ListeOf(f)->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(test::ListeOf(f)->viewport(), &event);
    };
    // Ctrl with one notch up makes the font one point larger and does not scroll, so the top row
    // stays 0.
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(test::ListeOf(f)->font().pointSize(), fontSize + 1);
    EXPECT_EQ(test::ListeOf(f)->TopRow(), 0);
    // One notch down without a modifier scrolls instead of resizing, so the enlarged font is kept.
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(test::ListeOf(f)->font().pointSize(), fontSize + 1);
    EXPECT_GT(test::ListeOf(f)->TopRow(), 0);
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
    f.SearchPart()->ButtonListeAnfangClick();

    // A page step is the number of whole rows that fit, less one; a height of 400 with rows of 20
    // gives 19.
    const int step = test::ListeOf(f)->height() / test::ListeOf(f)->DefaultRowHeight() - 1;
    ASSERT_GT(step, 0);
    f.SearchPart()->ButtonListeVorClick();
    EXPECT_EQ(test::ListeOf(f)->TopRow(), step);
    f.SearchPart()->ButtonListeVorClick();
    // Forward then back must land on the same top row, so back moves by exactly the page step.
    f.SearchPart()->ButtonListeZurueckClick();
    EXPECT_EQ(test::ListeOf(f)->TopRow(), step);
    f.SearchPart()->ButtonListeAnfangClick();
    EXPECT_EQ(test::ListeOf(f)->TopRow(), 0);
}

TEST_F(ResultListWindowTest, TheWheelMovesTheSelectedRowThatTheRefreshShows) {
    TFenster& f = StartEmpty();
    for (int row = 100; row < 160; ++row) {
        AddNote(row, "Notiz " + std::to_string(row), "Text " + std::to_string(row),
                "2024010101" + std::to_string(row - 100 + 10));
    }
    f.SearchPart()->AlleAnzeigenClick();
    f.show();
    test::ListeOf(f)->SetRow(5);
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(20, 20),
                          test::ListeOf(f)->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(test::ListeOf(f)->viewport(), &event);
    };
    // The expected rows scale with the platform's wheel setting, so the test reads it rather than
    // assuming a count.
    const int lines = QApplication::wheelScrollLines();
    ASSERT_GT(lines, 0);
    struct Step {
        int delta;
        int row;
    } steps[] = {{-120, 5 + lines}, {-240, 5 + 3 * lines}, {120, 5 + 2 * lines}, {1200, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.delta);
        // Stopped before each event, so isActive below proves that this wheel step started the
        // countdown again.
        f.RefreshCountdown()->stop();
        wheel(step.delta);
        EXPECT_EQ(test::ListeOf(f)->Row(), step.row);
        // The row keeps its place in the view while the rows scroll past, up to the first row.
        EXPECT_EQ(test::ListeOf(f)->TopRow(), std::max(step.row - 5, 0));
        EXPECT_TRUE(f.RefreshCountdown()->isActive());
    }

    // One notch down from row 0 selects row `lines`; the forced refresh must then show that row's
    // title in the editor.
    wheel(-120);
    f.TimerTimer();
    const std::string title = state_.ResultList.Cell(lines, kListTitle);
    EXPECT_EQ(f.EditorPart()->TitleBox()->text().toStdString(), title);
}

TEST_F(ResultListWindowTest, TheEditorsPopupOffersCopyAndPasteThatActOnTheEditor) {
    TFenster& f = StartEmpty();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    ShowListed(f, "Kant");
    ASSERT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft");
    auto* popup = test::FindNamed<QMenu>(f, "PopupListe");
    auto* copy = test::FindNamed<QAction>(f, "MenuPopupKopieren");
    auto* paste = test::FindNamed<QAction>(f, "MenuPopupEinfuegen");

    // Emitting the signal stands for a right-click on the editor; on the editor the popup shows
    // copy and paste as well as the lock item.
    Q_EMIT f.EditorPart()->Editor()->customContextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(paste->isVisible());
    EXPECT_TRUE(test::FindNamed<QAction>(f, "MenueLock")->isVisible());
    popup->hide();

    f.EditorPart()->Editor()->Select(0, 4);
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Vern");
    // Position 8 is the end of "Vernunft", so the pasted text is appended, and the change reaches
    // the stored note text.
    f.EditorPart()->Editor()->SetCaretPosition(8);
    QGuiApplication::clipboard()->setText(QStringLiteral(" und Pflicht"));
    paste->trigger();
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Vernunft und Pflicht");
}

TEST_F(ResultListWindowTest, AClickInTheListShowsTheClickedNoteOnTheNextRefresh) {
    TFenster& f = StartEmpty();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    AddNote(2, "Hegel", "Geist", "202402010101");
    ShowListed(f, "Hegel");
    ASSERT_EQ(f.EditorPart()->TitleBox()->text(), "Hegel");

    f.RefreshCountdown()->stop();
    // Row 1 is Kant, listed after the newer Hegel.
    test::ListeOf(f)->SetRow(1);
    Q_EMIT test::ListeOf(f)->Clicked(Qt::NoModifier);
    // The click only arms the countdown; the clicked note reaches the editor when TimerTimer runs.
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
    f.TimerTimer();
    EXPECT_EQ(f.EditorPart()->TitleBox()->text(), "Kant");
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft");
}

}  // namespace
}  // namespace tq
