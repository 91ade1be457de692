#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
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

constexpr int kTitleColumn = 3;

// A started main window with an empty data folder; the tests put their records into the tables.
class ResultListWindowTest : public test::FensterFixture {
  protected:
    static QStringList GridTitles(const TFenster& f) {
        QStringList titles;
        for (int row = 0; row < f.List()->RowCount(); ++row) {
            titles << f.List()->Cell(kTitleColumn, row);
        }
        return titles;
    }

    static void Search(TFenster& f, const QString& query) {
        f.SearchBox()->clear();
        QTest::keyClicks(f.SearchBox(), query);
        QTest::keyClick(f.SearchBox(), Qt::Key_Return);
    }
};

TEST_F(ResultListWindowTest, EnterSearchesAndListsHitsWithTheirCount) {
    TFenster& f = StartEmpty();
    AddNote(100, "Kant und die Vernunft", "Die Kritik der reinen Vernunft", "202401010101");
    AddNote(101, "Hegel", "Der Geist", "202402010101");
    AddReference(1, "Kant", "1781", "Kritik der reinen Vernunft", "", "202301010101");
    AddReference(2, "Hume", "1748", "Enquiry", "Skepsis", "202501010101");

    Search(f, "vernunft");

    EXPECT_EQ(GridTitles(f),
              QStringList({"Kant und die Vernunft", "Kant (1781) Kritik der reinen Vernunft"}));
    EXPECT_EQ(f.List()->Row(), 0);
    EXPECT_EQ(test::FindNamed<QLabel>(f, "LabelTrefferzahl")->text(), "2 Notizen");
    EXPECT_EQ(state_.LastSearchQuery, "vernunft");

    Search(f, "nirgends");
    EXPECT_EQ(GridTitles(f), QStringList({""}));
    EXPECT_EQ(test::FindNamed<QLabel>(f, "LabelTrefferzahl")->text(), "0 Notizen");
}

TEST_F(ResultListWindowTest, AlphabeticalOptionResortsAndIsKept) {
    TFenster& f = StartEmpty();
    AddNote(100, "Zettel", "Ordnung", "202401010101");
    AddNote(101, "Ärger", "Ordnung", "202301010101");
    AddNote(102, "Archiv", "Ordnung", "202201010101");
    Search(f, "ordnung");
    EXPECT_EQ(GridTitles(f), QStringList({"Zettel", "Ärger", "Archiv"}));

    test::FindNamed<QCheckBox>(f, "OptionAlphaSortIdee")->setChecked(true);
    EXPECT_EQ(GridTitles(f), QStringList({"Archiv", "Zettel", "Ärger"}));
    EXPECT_TRUE(state_.Settings.GetSettingBool("optionalphasortidee", false));
}

TEST_F(ResultListWindowTest, OnlyStarredWithEmptyBoxSearchesTagAndBack) {
    TFenster& f = StartEmpty();
    AddNote(100, "Gewöhnlich", "nichts", "202401010101");
    AddNote(101, "Wichtig", "Merken #tag#", "202301010101");
    f.AlleAnzeigenClick();
    EXPECT_EQ(GridTitles(f), QStringList({"Gewöhnlich", "Wichtig"}));

    test::FindNamed<QCheckBox>(f, "OptionNurMarkierteZeigen")->setChecked(true);
    EXPECT_EQ(f.SearchBox()->text(), "tag");
    EXPECT_EQ(GridTitles(f), QStringList({"Wichtig"}));
    EXPECT_EQ(test::FindNamed<QLabel>(f, "LabelTrefferzahl")->text(), "1 Notizen");

    test::FindNamed<QCheckBox>(f, "OptionNurMarkierteZeigen")->setChecked(false);
    EXPECT_EQ(f.SearchBox()->text(), "");
    EXPECT_EQ(GridTitles(f), QStringList({"Gewöhnlich", "Wichtig"}));
    EXPECT_EQ(test::FindNamed<QLabel>(f, "LabelTrefferzahl")->text(), "2 Notizen");
}

TEST_F(ResultListWindowTest, OneLetterQueryAndEnterOnOtherPageLeaveTheListAlone) {
    TFenster& f = StartEmpty();
    AddNote(100, "Alpha", "a", "202401010101");
    f.AlleAnzeigenClick();
    Search(f, "x");
    EXPECT_EQ(GridTitles(f), QStringList({"Alpha"}));
    EXPECT_TRUE(state_.LastSearchQuery.empty());

    f.Registerkarten->setCurrentWidget(f.EinstellSeite);
    QTest::keyClick(f.SearchBox(), Qt::Key_A);
    ASSERT_FALSE(seams_.timedMessages.empty());
    EXPECT_EQ(seams_.timedMessages.back(), "Suchanfrage --> Wechsel zur Registerkarte \"Start\"");
}

TEST_F(ResultListWindowTest, ClickOnEmptyRowSelectsFirstAndArrowKeysMoveSelection) {
    TFenster& f = StartEmpty();
    AddNote(100, "Eins", "x", "202401010101");
    AddNote(101, "Zwei", "x", "202301010101");
    f.AlleAnzeigenClick();
    // The recent list leaves no empty row at the end; add one to click on.
    f.List()->SetRowCount(3);
    f.show();
    f.List()->SetRow(2);
    f.ListeClick(Qt::NoModifier);
    EXPECT_EQ(f.List()->Row(), 0);
    EXPECT_EQ(state_.FocusTarget, FocusControl::kListe);
    EXPECT_TRUE(f.Timer->isActive());

    QTest::keyClick(f.SearchBox(), Qt::Key_Down);
    EXPECT_EQ(f.List()->Row(), 1);
    QTest::keyClick(f.SearchBox(), Qt::Key_Up);
    EXPECT_EQ(f.List()->Row(), 0);
    EXPECT_EQ(state_.FocusTarget, FocusControl::kSuchEingabe);
}

TEST_F(ResultListWindowTest, CtrlWheelSizesTheListFontAndIconsPage) {
    TFenster& f = StartEmpty();
    for (int row = 100; row < 400; ++row) {
        AddNote(row, "Notiz " + std::to_string(row), "x",
                "2024010101" + std::to_string(row % 60 + 10));
    }
    f.AlleAnzeigenClick();
    f.show();
    const int fontSize = f.List()->font().pointSize();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(20, 20), f.List()->viewport()->mapToGlobal(QPointF(20, 20)),
                          QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(f.List()->viewport(), &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(f.List()->font().pointSize(), fontSize + 1);
    EXPECT_EQ(f.List()->TopRow(), 0);
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(f.List()->font().pointSize(), fontSize + 1);
    EXPECT_GT(f.List()->TopRow(), 0);
    EXPECT_TRUE(f.Timer->isActive());
    f.SeiteVolltextsuche->ButtonListeAnfangClick();

    const int step = f.List()->height() / f.List()->DefaultRowHeight() - 1;
    ASSERT_GT(step, 0);
    f.SeiteVolltextsuche->ButtonListeVorClick();
    EXPECT_EQ(f.List()->TopRow(), step);
    f.SeiteVolltextsuche->ButtonListeVorClick();
    f.SeiteVolltextsuche->ButtonListeZurueckClick();
    EXPECT_EQ(f.List()->TopRow(), step);
    f.SeiteVolltextsuche->ButtonListeAnfangClick();
    EXPECT_EQ(f.List()->TopRow(), 0);
}

TEST_F(ResultListWindowTest, TheWheelMovesTheSelectedRowThatTheRefreshShows) {
    TFenster& f = StartEmpty();
    for (int row = 100; row < 160; ++row) {
        AddNote(row, "Notiz " + std::to_string(row), "Text " + std::to_string(row),
                "2024010101" + std::to_string(row - 100 + 10));
    }
    f.AlleAnzeigenClick();
    f.show();
    f.List()->SetRow(5);
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(20, 20), f.List()->viewport()->mapToGlobal(QPointF(20, 20)),
                          QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.List()->viewport(), &event);
    };
    const int lines = QApplication::wheelScrollLines();
    ASSERT_GT(lines, 0);
    struct Step {
        int delta;
        int row;
    } steps[] = {{-120, 5 + lines}, {-240, 5 + 3 * lines}, {120, 5 + 2 * lines}, {1200, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.delta);
        f.Timer->stop();
        wheel(step.delta);
        EXPECT_EQ(f.List()->Row(), step.row);
        // The row keeps its place in the view while the rows scroll past, up to the first row.
        EXPECT_EQ(f.List()->TopRow(), std::max(step.row - 5, 0));
        EXPECT_TRUE(f.Timer->isActive());
    }

    wheel(-120);
    f.TimerTimer();
    const std::string title = state_.ResultList.Cell(lines, kListTitle);
    EXPECT_EQ(f.PanelFeldInhalt->TitleBox()->text().toStdString(), title);
}

TEST_F(ResultListWindowTest, CurrentItemComesToTopMovedOrInserted) {
    TFenster& f = StartEmpty();
    AddNote(100, "Eins", "x", "202401010101");
    AddNote(101, "Zwei", "x", "202301010101");
    AddReference(101, "Kant", "1781", "Kritik", "", "202201010101");
    f.AlleAnzeigenClick();
    ASSERT_EQ(GridTitles(f), QStringList({"Eins", "Zwei", "Kant (1781) Kritik"}));

    state_.ViewMode = ViewKind::kNote;
    state_.CurrentNoteNumber = "101";
    f.BringCurrentItemToTop("Zwei");
    EXPECT_EQ(GridTitles(f), QStringList({"Zwei", "Eins", "Kant (1781) Kritik"}));

    // Reference 101 is listed, but note 102 is not: it comes in as a new first row.
    state_.CurrentNoteNumber = "102";
    f.BringCurrentItemToTop("Neu");
    EXPECT_EQ(GridTitles(f), QStringList({"Neu", "Zwei", "Eins", "Kant (1781) Kritik"}));
    EXPECT_EQ(f.List()->Row(), 0);
}

TEST_F(ResultListWindowTest, PopupOffersCopyAndPasteOnlyOnTheEditor) {
    TFenster& f = StartEmpty();
    f.PopupListePopup(f.List(), QPoint(10, 10));
    EXPECT_FALSE(f.MenuPopupKopieren->isVisible());
    EXPECT_FALSE(f.MenuPopupEinfuegen->isVisible());
    EXPECT_TRUE(f.MenueLock->isVisible());
    f.PopupListe->hide();

    f.PopupListePopup(f.PanelFeldInhalt->Editor(), QPoint(10, 10));
    EXPECT_TRUE(f.MenuPopupKopieren->isVisible());
    EXPECT_TRUE(f.MenuPopupEinfuegen->isVisible());
    f.PopupListe->hide();
}

// Counts the pixels of a region that differ from the list's background.
int DrawnPixels(const QImage& image, const QRect& region, QRgb background) {
    int drawn = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            drawn += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return drawn;
}

TEST_F(ResultListWindowTest, PinnedAndStarredRowsDrawTheirPicture) {
    TFenster& f = StartEmpty();
    AddNote(100, "Angeheftet", "#pin#", "202001010101");
    AddNote(101, "Markiert", "#tag#", "202401010101");
    AddNote(102, "Schlicht", "nichts", "202301010101");
    f.AlleAnzeigenClick();
    f.show();
    ASSERT_EQ(GridTitles(f), QStringList({"Angeheftet", "Markiert", "Schlicht"}));
    f.List()->SetRow(2);

    const QImage image = f.List()->viewport()->grab().toImage();
    // The picture is drawn 6 pixels into the cell, so the cell's first column is background.
    const auto drawnInIconCell = [&](int row) {
        const int top = f.List()->rowViewportPosition(row);
        const QRect cell(0, top, f.List()->columnWidth(0), f.List()->rowHeight(row));
        return DrawnPixels(image, cell, image.pixel(0, top));
    };
    EXPECT_GT(drawnInIconCell(0), 20);
    EXPECT_GT(drawnInIconCell(1), 20);
    EXPECT_EQ(drawnInIconCell(2), 0);
}

}  // namespace
}  // namespace tq
