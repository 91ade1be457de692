#include "notes/gui/search_tab.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <vector>

#include "notes/list_records.h"
#include "platform/string_grid.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

using test::FindNamed;

constexpr int kTitleColumn = 3;

// Records what the tab asks of its window.
struct FakeWindow : SearchTabWindow {
    bool mainPageShown = true;
    int stops = 0;
    int restarts = 0;
    int enables = 0;
    int showAll = 0;
    int arranged = 0;
    std::vector<int> fontSizes;

    bool MainPageShown() const override { return mainPageShown; }
    void StopRefresh() override { ++stops; }
    void RestartRefresh() override { ++restarts; }
    void EnableRefresh() override { ++enables; }
    void ShowAllItems() override { ++showAll; }
    void ArrangeForListLook() override { ++arranged; }
    void ChangeListFontSize(int size) override { fontSizes.push_back(size); }
};

class SearchTabTest : public testing::Test {
  protected:
    SearchTabTest() {
        state_.AllocateTables(10);
        test::PutNote(state_, 1, {"1", "Kant", "14.12.2026 10:00", "Vernunft und Pflicht"});
        test::PutNote(state_, 2, {"2", "Hegel", "13.12.2026 10:00", "Geist und Geschichte"});
    }

    QCheckBox* Option(const char* name) { return FindNamed<QCheckBox>(tab_, name); }
    QString HitCount() { return FindNamed<QLabel>(tab_, "LabelTrefferzahl")->text(); }

    ProgramState state_;
    test::FakeSeams seams_;
    FakeWindow window_;
    SearchTab tab_{state_, seams_, window_};
};

TEST_F(SearchTabTest, ShowsItsControlsUnderTheirNames) {
    EXPECT_EQ(tab_.objectName(), "SeiteVolltextsuche");
    EXPECT_EQ(FindNamed<QLineEdit>(tab_, "SuchEingabe"), tab_.SearchBox());
    EXPECT_EQ(FindNamed<StringGrid>(tab_, "Liste"), tab_.List());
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
    EXPECT_TRUE(FindNamed<QFrame>(tab_, "PanelKombinierterSchlagwoerter")->isHidden());
}

TEST_F(SearchTabTest, ReturnSearchesAndCountsTheHitsOnTheMainPage) {
    tab_.SearchBox()->setText(QStringLiteral("Vernunft"));
    tab_.SuchEingabeKeyDown(Qt::Key_Return);

    EXPECT_EQ(window_.stops, 1);
    EXPECT_TRUE(seams_.timedMessages.empty());
    EXPECT_EQ(state_.FocusTarget, FocusControl::kSuchEingabe);
    ASSERT_EQ(tab_.List()->RowCount(), 1);
    EXPECT_EQ(tab_.List()->Cell(kTitleColumn, 0), "Kant");
    EXPECT_EQ(tab_.List()->Row(), 0);
    EXPECT_EQ(HitCount(), "1 Notizen");
}

TEST_F(SearchTabTest, AwayFromTheMainPageTheSearchSaysSoAndLeavesTheCount) {
    window_.mainPageShown = false;
    tab_.SearchBox()->setText(QStringLiteral("Vernunft"));
    tab_.SuchEingabeKeyDown(Qt::Key_Return);

    EXPECT_EQ(seams_.timedMessages,
              std::vector<std::string>{"Suchanfrage --> Wechsel zur Registerkarte \"Start\""});
    EXPECT_EQ(tab_.List()->Cell(kTitleColumn, 0), "Kant");
    EXPECT_EQ(HitCount(), "");
}

TEST_F(SearchTabTest, ArrowKeysInTheBoxMoveTheListsRowAndAOneLetterQueryWaits) {
    tab_.List()->SetRowCount(3);
    tab_.List()->SetRow(0);
    tab_.SearchBox()->setText(QStringLiteral("K"));
    tab_.SuchEingabeKeyDown(Qt::Key_Down);
    EXPECT_EQ(tab_.List()->Row(), 1);
    tab_.SuchEingabeKeyDown(Qt::Key_Up);
    EXPECT_EQ(tab_.List()->Row(), 0);
    tab_.SuchEingabeKeyDown(Qt::Key_Return);
    EXPECT_EQ(tab_.List()->RowCount(), 3);
    EXPECT_EQ(window_.stops, 3);
}

TEST_F(SearchTabTest, OnlyArrowKeysOverTheListRestartTheRefresh) {
    const struct {
        int key;
        int restarts;
    } cases[] = {{Qt::Key_Up, 1}, {Qt::Key_Down, 1}, {Qt::Key_Return, 0}, {Qt::Key_A, 0}};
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
    const int size = tab_.List()->font().pointSize();
    tab_.ListeMouseWheelUp();
    tab_.ListeMouseWheelDown();
    EXPECT_EQ(window_.fontSizes, (std::vector<int>{size + 1, size - 1}));
    tab_.ListeMouseWheel();
    EXPECT_EQ(window_.restarts, 1);
}

TEST_F(SearchTabTest, OnlyStarredSearchesForTheTagAndBackShowsAll) {
    Option("OptionNurMarkierteZeigen")->setChecked(true);
    EXPECT_EQ(tab_.SearchBox()->text(), "tag");
    EXPECT_EQ(window_.showAll, 0);
    Option("OptionNurMarkierteZeigen")->setChecked(false);
    EXPECT_EQ(window_.showAll, 1);
}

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
    tab_.List()->SetRowCount(40);
    tab_.List()->setFixedHeight(tab_.List()->DefaultRowHeight() * 10);
    tab_.show();
    const int step = 9;
    tab_.ButtonListeVorClick();
    EXPECT_EQ(tab_.List()->TopRow(), step);
    tab_.ButtonListeZurueckClick();
    EXPECT_EQ(tab_.List()->TopRow(), 0);
    tab_.ButtonListeVorClick();
    tab_.ButtonListeAnfangClick();
    EXPECT_EQ(tab_.List()->TopRow(), 0);
}

}  // namespace
}  // namespace tq
