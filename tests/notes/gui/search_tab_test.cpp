/*
 * Tests SearchTab by building it over a ProgramState that holds two notes, with fake seams and a
 * fake window that record what the tab asks of them. Each test drives the tab through its handler
 * methods or its named child widgets, found with FindNamed. It then reads the grid, the hit-count
 * label, the settings or the fake window's counters. The fixture members must keep their declared
 * order, because tab_ is given state_, seams_ and window_ and must be built after them.
 */
#include "notes/gui/search_tab.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <vector>

#include "notes/gui/fake_search_tab_window.h"
#include "notes/list_records.h"
#include "platform/string_grid.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

using test::FindNamed;

using FakeWindow = test::FakeSearchTabWindow;

class SearchTabTest : public testing::Test {
  protected:
    SearchTabTest() {
        // Ten rows are allocated per table and the notes go into rows 1 and 2. Only Kant's text
        // contains "Vernunft", so a search for it yields exactly one hit.
        state_.AllocateTables(10);
        test::PutNote(state_, 1, {"1", "Kant", "14.12.2026 10:00", "Vernunft und Pflicht"});
        test::PutNote(state_, 2, {"2", "Hegel", "13.12.2026 10:00", "Geist und Geschichte"});
    }

    QCheckBox* Option(const char* name) { return FindNamed<QCheckBox>(tab_, name); }
    QString HitCount() { return FindNamed<QLabel>(tab_, "LabelTrefferzahl")->text(); }
    QLineEdit* Box() { return FindNamed<QLineEdit>(tab_, "SuchEingabe"); }
    StringGrid* Grid() { return FindNamed<StringGrid>(tab_, "Liste"); }

    ProgramState state_;
    test::FakeSeams seams_;
    FakeWindow window_;
    // Declared last so it is constructed after the three objects it is given and destroyed before
    // them.
    SearchTab tab_{state_, seams_, window_};
};

TEST_F(SearchTabTest, ShowsItsControlsUnderTheirNames) {
    EXPECT_EQ(tab_.objectName(), "SeiteVolltextsuche");
    // The result is not checked here, so each bare FindNamed call serves as the assertion that a
    // widget with that name exists.
    FindNamed<QLineEdit>(tab_, "SuchEingabe");
    FindNamed<StringGrid>(tab_, "Liste");
    for (const char* name : {"Image5", "Alles", "IconDateiVerweisKlein1", "IconDateiVerweisKlein2",
                             "IconDateiVerweisKlein3"}) {
        FindNamed<QLabel>(tab_, name);
    }
    const std::pair<const char*, const char*> options[] = {
        {"OptionListeDetails", "Details"},
        {"OptionNurMarkierteZeigen", "nur *"},
        {"OptionAlphaSortIdee", "A-Z"},
    };
    for (const auto& [name, caption] : options) {
        EXPECT_EQ(Option(name)->text(), QString::fromUtf8(caption)) << name;
    }
    FindNamed<QListWidget>(tab_, "ListeKombinierterSchlagwoerter");
    // The panel starts hidden, even though the combined-keyword list inside it already exists.
    EXPECT_TRUE(FindNamed<QFrame>(tab_, "PanelKombinierterSchlagwoerter")->isHidden());
}

TEST_F(SearchTabTest, ReturnSearchesAndCountsTheHitsOnTheMainPage) {
    Box()->setText(QStringLiteral("Vernunft"));
    tab_.SuchEingabeKeyDown(Qt::Key_Return);

    // One Return search makes exactly one stop request to the window, and on the main page it
    // shows no timed message.
    EXPECT_EQ(window_.stops, 1);
    EXPECT_TRUE(seams_.timedMessages.empty());
    EXPECT_EQ(window_.focusTarget, FocusControl::kSuchEingabe);
    ASSERT_EQ(Grid()->RowCount(), 1);
    EXPECT_EQ(Grid()->Cell(SearchTab::kTitleColumn, 0), "Kant");
    EXPECT_EQ(Grid()->Row(), 0);
    EXPECT_EQ(HitCount(), "1 Notizen");
}

// With mainPageShown false the grid is still filled. A timed message announces the switch to the
// Start tab, and the hit-count label stays blank.
TEST_F(SearchTabTest, AwayFromTheMainPageTheSearchSaysSoAndLeavesTheCount) {
    window_.mainPageShown = false;
    Box()->setText(QStringLiteral("Vernunft"));
    tab_.SuchEingabeKeyDown(Qt::Key_Return);

    EXPECT_EQ(seams_.timedMessages,
              std::vector<std::string>{"Suchanfrage --> Wechsel zur Registerkarte \"Start\""});
    EXPECT_EQ(Grid()->Cell(SearchTab::kTitleColumn, 0), "Kant");
    EXPECT_EQ(HitCount(), "");
}

// Down and Up move the grid's row by one. Return with the one-letter query "K" leaves the three
// prepared rows in place, so no search ran. Still, three keys give three stops.
TEST_F(SearchTabTest, ArrowKeysInTheBoxMoveTheListsRowAndAOneLetterQueryWaits) {
    Grid()->SetRowCount(3);
    Grid()->SetRow(0);
    Box()->setText(QStringLiteral("K"));
    tab_.SuchEingabeKeyDown(Qt::Key_Down);
    EXPECT_EQ(Grid()->Row(), 1);
    tab_.SuchEingabeKeyDown(Qt::Key_Up);
    EXPECT_EQ(Grid()->Row(), 0);
    tab_.SuchEingabeKeyDown(Qt::Key_Return);
    EXPECT_EQ(Grid()->RowCount(), 3);
    EXPECT_EQ(window_.stops, 3);
}

TEST_F(SearchTabTest, OnlyArrowKeysOverTheListRestartTheRefresh) {
    const struct {
        int key;
        int restarts;
    } cases[] = {{Qt::Key_Up, 1}, {Qt::Key_Down, 1}, {Qt::Key_Return, 0}, {Qt::Key_A, 0}};
    // Each case gets a fresh window and tab so that restarts starts at zero. Only Up and Down
    // released over the list restart the refresh, while a key released in the box always does.
    for (const auto& c : cases) {
        FakeWindow window;
        SearchTab tab(state_, seams_, window);
        tab.ListeKeyUp(c.key);
        EXPECT_EQ(window.restarts, c.restarts) << c.key;
    }
    tab_.SuchEingabeKeyUp();
    EXPECT_EQ(window_.restarts, 1);
}

TEST_F(SearchTabTest, TheWheelWithCtrlAsksForTheNextFontSize) {
    const int size = Grid()->font().pointSize();
    // The wheel handlers ask for one point above and one below the grid's current size, in that
    // order. The plain wheel handler only restarts the refresh.
    tab_.ListeMouseWheelUp();
    tab_.ListeMouseWheelDown();
    EXPECT_EQ(window_.fontSizes, (std::vector<int>{size + 1, size - 1}));
    tab_.ListeMouseWheel();
    EXPECT_EQ(window_.restarts, 1);
}

TEST_F(SearchTabTest, OnlyStarredSearchesForTheTagAndBackShowsAll) {
    // Checking "nur *" writes "tag" into the box without a restart.
    Option("OptionNurMarkierteZeigen")->setChecked(true);
    EXPECT_EQ(Box()->text(), "tag");
    EXPECT_EQ(window_.restarts, 0);
    // Back to all: the box is cleared and the recent items are listed anew.
    Option("OptionNurMarkierteZeigen")->setChecked(false);
    EXPECT_EQ(Box()->text(), "");
    EXPECT_EQ(window_.restarts, 1);
    EXPECT_EQ(Grid()->RowCount(), 2);
    EXPECT_EQ(window_.shownNotes.size(), 1u);
}

// Each option is stored under its lowercased object name. Turning on details also enables once and
// arranges once, and SetListDetailsShown(false) writes false and arranges a second time.
TEST_F(SearchTabTest, TheOptionsAreKeptInTheSettings) {
    Option("OptionAlphaSortIdee")->setChecked(true);
    EXPECT_TRUE(state_.Settings.GetSettingBool("optionalphasortidee", false));

    Option("OptionListeDetails")->setChecked(true);
    EXPECT_TRUE(state_.Settings.GetSettingBool("optionlistedetails", false));
    EXPECT_TRUE(tab_.ListDetailsShown());
    EXPECT_EQ(window_.enables, 1);
    EXPECT_EQ(window_.arranged, 1);
    tab_.SetListDetailsShown(false);
    EXPECT_FALSE(state_.Settings.GetSettingBool("optionlistedetails", true));
    EXPECT_EQ(window_.arranged, 2);
}

TEST_F(SearchTabTest, PagingMovesTheTopRowByTheRowsThatFit) {
    Grid()->SetRowCount(40);
    // The grid holds ten default rows and is shown before paging so that its fixed height applies.
    // The page step is one less than the rows that fit, so TopRow goes 0, then 9, then back to 0.
    Grid()->setFixedHeight(Grid()->DefaultRowHeight() * 10);
    tab_.show();
    const int step = 9;
    tab_.ButtonListeVorClick();
    EXPECT_EQ(Grid()->TopRow(), step);
    tab_.ButtonListeZurueckClick();
    EXPECT_EQ(Grid()->TopRow(), 0);
    tab_.ButtonListeVorClick();
    // Anfang returns to the top from any position, here from row 9.
    tab_.ButtonListeAnfangClick();
    EXPECT_EQ(Grid()->TopRow(), 0);
}

}  // namespace
}  // namespace tq
