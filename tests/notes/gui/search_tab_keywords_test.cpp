/*
 * Tests the combined-keyword panel of SearchTab against a fake window and fake seams. Image5Click
 * toggles the panel: with an empty box it lists every keyword, and after a search it lists the
 * keywords of the hits. One typed letter offers the keywords that begin with it. Clicking an
 * offered keyword adds it to the query and searches again. The window's counters (arranged, stops,
 * restarts) show when the tab asks for a new layout and how it handles the refresh.
 */
#include <gtest/gtest.h>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

#include "notes/gui/fake_search_tab_window.h"
#include "notes/gui/search_tab.h"
#include "notes/list_records.h"
#include "notes/search_text.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

using test::FindNamed;
using Words = std::vector<std::string>;

// Three notes, two sharing "Alltag", and a sorted keyword list that every test starts from.
class CombinedKeywordsTabTest : public testing::Test {
  protected:
    CombinedKeywordsTabTest() {
        state_.AllocateTables(10);
        test::PutNote(state_, 1, {"1", "Eins", "202612141000", "Recht im Alltag"});
        test::PutNote(state_, 2, {"2", "Zwei", "202612131000", "Staat im Alltag"});
        test::PutNote(state_, 3, {"3", "Drei", "202612121000", "Markt und Macht"});
        for (int row = 1; row <= 3; ++row) {
            // Each note's search text is built before any query runs.
            BuildNoteSearchText(state_, row);
        }
        state_.KeywordList = {"Alltag", "Macht", "Markt", "Recht", "Staat"};
    }

    QFrame* Panel() { return FindNamed<QFrame>(tab_, "PanelKombinierterSchlagwoerter"); }
    QListWidget* List() { return FindNamed<QListWidget>(tab_, "ListeKombinierterSchlagwoerter"); }
    QLineEdit* Box() { return FindNamed<QLineEdit>(tab_, "SuchEingabe"); }
    Words Listed() {
        Words words;
        for (int i = 0; i < List()->count(); ++i) {
            words.push_back(List()->item(i)->text().toStdString());
        }
        return words;
    }

    ProgramState state_;
    test::FakeSeams seams_;
    test::FakeSearchTabWindow window_;
    // Declared last, so it is constructed after the state, seams and window it is given, since
    // members are initialised in declaration order.
    SearchTab tab_{state_, seams_, window_};
};

TEST_F(CombinedKeywordsTabTest, AnEmptyBoxListsEveryKeywordAndTheIconToggles) {
    tab_.Image5Click();
    EXPECT_FALSE(Panel()->isHidden());
    EXPECT_EQ(Listed(), (Words{"Alltag", "Macht", "Markt", "Recht", "Staat"}));
    // Five keywords give a panel height of 150; the twenty below give 350.
    EXPECT_EQ(Panel()->maximumHeight(), 150);
    tab_.Image5Click();
    EXPECT_TRUE(Panel()->isHidden());
    // Closing the panel also empties its list.
    EXPECT_EQ(List()->count(), 0);

    state_.KeywordList.clear();
    for (int i = 0; i < 20; ++i) {
        state_.KeywordList.push_back("Wort" + std::to_string(i));
    }
    tab_.Image5Click();
    EXPECT_EQ(Panel()->maximumHeight(), 350);
}

TEST_F(CombinedKeywordsTabTest, AQueryListsTheKeywordsOfTheHitsAndAClickNarrowsTheSearch) {
    Box()->setText("alltag");
    tab_.SuchEingabeClick();
    tab_.Image5Click();
    // "alltag" hits notes 1 and 2, whose keywords are Alltag, Recht and Staat; the queried Alltag
    // is left out, leaving Recht and Staat.
    EXPECT_EQ(Listed(), (Words{"Recht", "Staat"}));

    List()->setCurrentRow(1);
    tab_.ListeKombinierterSchlagwoerterClick();
    // Row 1 is Staat: it is appended to the query, the panel closes, and the narrowed search keeps
    // only note 2, "Zwei".
    EXPECT_EQ(Box()->text(), "alltag Staat");
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(state_.ResultList.Cell(0, kListTitle), "Zwei");
    EXPECT_TRUE(state_.ResultList.Cell(1, kListTitle).empty());
}

TEST_F(CombinedKeywordsTabTest, OneTypedLetterOffersTheKeywordsBeginningWithIt) {
    Box()->setText("m");
    tab_.SuchEingabeKeyUp();
    EXPECT_EQ(Listed(), (Words{"Macht", "Markt"}));
    // The list never gets a height of its own: it fills its panel, whenever that is shown.
    EXPECT_EQ(List()->maximumHeight(), QWIDGETSIZE_MAX);
    // With the panel hidden, a letter asks for no layout but stops and restarts the refresh once.
    EXPECT_EQ(window_.arranged, 0);
    EXPECT_EQ(window_.stops, 1);
    EXPECT_EQ(window_.restarts, 1);

    // Two letters, or one of two bytes, keep the list.
    for (const char* typed : {"ma", "ä"}) {
        Box()->setText(QString::fromUtf8(typed));
        tab_.SuchEingabeKeyUp();
        EXPECT_EQ(Listed(), (Words{"Macht", "Markt"})) << typed;
    }
    // A different first letter replaces the offer.
    Box()->setText("S");
    tab_.SuchEingabeKeyUp();
    EXPECT_EQ(Listed(), (Words{"Staat"}));
    EXPECT_EQ(List()->maximumHeight(), QWIDGETSIZE_MAX);
}

TEST_F(CombinedKeywordsTabTest, WhileThePanelIsShownALetterFitsThePanelToTheOfferedKeywords) {
    tab_.Image5Click();
    // Opening the panel asks for one layout.
    EXPECT_EQ(window_.arranged, 1);
    Box()->setText("m");
    tab_.SuchEingabeKeyUp();
    EXPECT_EQ(Listed(), (Words{"Macht", "Markt"}));
    // Two offered keywords at 17 pixels each, plus 20.
    EXPECT_EQ(Panel()->maximumHeight(), 2 * 17 + 20);
    EXPECT_EQ(List()->maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_EQ(window_.arranged, 2);
    // The same height again asks for no new layout; closing the panel does.
    Box()->setText("ma");
    tab_.SuchEingabeKeyUp();
    EXPECT_EQ(window_.arranged, 2);
    tab_.Image5Click();
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(window_.arranged, 3);
}

}  // namespace
}  // namespace tq
