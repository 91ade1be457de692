/*
 * Checks the plain-value rules behind a refresh: when a typed query starts a new search, how tall
 * the citation panel gets, when autosave is due, and where the focus goes.
 */
#include "app/refresh_rules.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// A query needs at least three bytes and must differ from the last one in more than letter case,
// umlauts included: "ÄBC" after "äbc" does not search.
TEST(RefreshRulesTest, SearchesAgainOnlyForANewQueryOfThreeBytes) {
    struct Case {
        const char* query;
        const char* last;
        bool search;
    } cases[] = {
        {"", "", false},
        {"ab", "", false},
        {"abc", "", true},
        {"Abc", "abc", false},
        {"abc", "ABC", false},
        {"abcd", "abc", true},
        // Bytes count: one umlaut and one letter are three bytes.
        {"äb", "", true},
        {"ÄBC", "äbc", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QueryNeedsSearch(c.query, c.last), c.search) << c.query << " after " << c.last;
    }
}

TEST(RefreshRulesTest, CitationPanelGrowsForLongCitations) {
    // The switch lies between 89 and 90 bytes; in both sizes the editor spacing is the height plus
    // 20.
    const CitationPanelSize shortPanel = CitationPanelFor(std::string(89, 'x'));
    EXPECT_EQ(shortPanel.height, 110);
    EXPECT_EQ(shortPanel.editorTopSpacing, 130);
    const CitationPanelSize longPanel = CitationPanelFor(std::string(90, 'x'));
    EXPECT_EQ(longPanel.height, 150);
    EXPECT_EQ(longPanel.editorTopSpacing, 170);
    // 45 umlauts are 90 bytes.
    std::string umlauts;
    for (int i = 0; i < 45; ++i) {
        umlauts += "ä";
    }
    EXPECT_EQ(CitationPanelFor(umlauts).height, 150);
}

TEST(RefreshRulesTest, AutosaveOnlyAboveTheThreshold) {
    // The count must be strictly above the threshold: 2500 changes at a threshold of 2500 are not
    // yet due.
    EXPECT_TRUE(AutosaveDue(2501, 2500));
    EXPECT_FALSE(AutosaveDue(2500, 2500));
    EXPECT_FALSE(AutosaveDue(0, 2500));
}

TEST(RefreshRulesTest, FocusGoesToTheSearchBoxUnlessSomethingSpeaksAgainstIt) {
    FocusSituation onMainPage;
    onMainPage.mainPageShown = true;
    EXPECT_EQ(ChooseRefreshFocus(onMainPage), RefreshFocus::kSearchBox);

    FocusSituation elsewhere;
    EXPECT_EQ(ChooseRefreshFocus(elsewhere), RefreshFocus::kUnchanged);
    elsewhere.focusTarget = FocusControl::kListe;
    EXPECT_EQ(ChooseRefreshFocus(elsewhere), RefreshFocus::kSearchBox);
    elsewhere.focusTarget = FocusControl::kFeldInhalt;
    EXPECT_EQ(ChooseRefreshFocus(elsewhere), RefreshFocus::kEditor);

    // Each flag on its own keeps the focus off the search box, yet an explicit editor target still
    // wins.
    bool FocusSituation::*const vetoes[] = {
        &FocusSituation::searchBoxHidden, &FocusSituation::newNoteDialogVisible,
        &FocusSituation::listActive,      &FocusSituation::outlineTabShown,
        &FocusSituation::editorEmpty,
    };
    for (bool FocusSituation::*veto : vetoes) {
        FocusSituation vetoed = onMainPage;
        vetoed.*veto = true;
        EXPECT_EQ(ChooseRefreshFocus(vetoed), RefreshFocus::kUnchanged);
        vetoed.focusTarget = FocusControl::kFeldInhalt;
        EXPECT_EQ(ChooseRefreshFocus(vetoed), RefreshFocus::kEditor);
    }

    // After a new note the editor keeps the focus, whatever else holds.
    FocusSituation afterNewNote = onMainPage;
    // Even with the search box active and the list as target, newNoteMade still gives the editor
    // the focus.
    afterNewNote.newNoteMade = true;
    afterNewNote.searchBoxActive = true;
    afterNewNote.focusTarget = FocusControl::kListe;
    EXPECT_EQ(ChooseRefreshFocus(afterNewNote), RefreshFocus::kEditor);
}

}  // namespace
}  // namespace tq
