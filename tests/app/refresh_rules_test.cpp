#include "app/refresh_rules.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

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

TEST(RefreshRulesTest, TakesTheItemOfTheSelectedRow) {
    ProgramState state;
    state.ResultList.Cell(0, kListKind) = 'N';
    state.ResultList.Cell(0, kListKey) = '4';
    state.ResultList.Cell(0, kListTitle) = "Eine Notiz";
    state.ResultList.Cell(1, kListKind) = 'L';
    state.ResultList.Cell(1, kListKey) = "17";
    state.ResultList.Cell(1, kListTitle) = "Autor (2020) Titel";

    EXPECT_EQ(TakeResultRow(state, 0), std::optional<std::string>("Eine Notiz"));
    EXPECT_EQ(state.ViewMode, "N");

    EXPECT_EQ(TakeResultRow(state, 1), std::nullopt);
    EXPECT_EQ(state.ViewMode, "L");
    EXPECT_EQ(state.CurrentReferenceId, "17");

    // Empty rows and rows outside the list leave the current item as it is.
    for (int row : {2, -1, kResultListRows}) {
        EXPECT_EQ(TakeResultRow(state, row), std::nullopt);
        EXPECT_EQ(state.ViewMode, "L");
        EXPECT_EQ(state.CurrentReferenceId, "17");
    }
}

TEST(RefreshRulesTest, CitationPanelGrowsForLongCitations) {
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

TEST(RefreshRulesTest, MarkersAreFoundExactly) {
    const TextMarkers all = MarkersOf("Text #pin# #lock# #tag# #nowordwrap#");
    EXPECT_TRUE(all.pinned && all.locked && all.starred && all.noWordWrap);
    const TextMarkers none = MarkersOf("#PIN# #Lock# tag #nowordwrap");
    EXPECT_FALSE(none.pinned || none.locked || none.starred || none.noWordWrap);
}

TEST(RefreshRulesTest, KeywordPanelListsKeywordsFoundIgnoringCase) {
    struct Case {
        const char* text;
        std::vector<std::string> keywords;
        const char* found;
    } cases[] = {
        {"rechtlich gesehen", {"Recht"}, "Recht "},
        {"Ärger und Politik", {"Politik", "ärger", "Staat"}, "Politik ärger "},
        {"nichts davon", {"Recht", "Staat"}, ""},
        {"leer", {""}, ""},
        {"", {"Recht"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeywordsFoundIn(c.text, c.keywords), c.found) << c.text;
    }
}

TEST(RefreshRulesTest, AutosaveOnlyAboveTheThreshold) {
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
    elsewhere.focusTarget = "Liste";
    EXPECT_EQ(ChooseRefreshFocus(elsewhere), RefreshFocus::kSearchBox);
    elsewhere.focusTarget = "FeldInhalt";
    EXPECT_EQ(ChooseRefreshFocus(elsewhere), RefreshFocus::kEditor);
    // Compared exactly: another spelling acts like any other value.
    elsewhere.focusTarget = "Feldinhalt";
    EXPECT_EQ(ChooseRefreshFocus(elsewhere), RefreshFocus::kUnchanged);

    bool FocusSituation::*const vetoes[] = {
        &FocusSituation::searchBoxHidden, &FocusSituation::newNoteDialogVisible,
        &FocusSituation::listActive,      &FocusSituation::outlineTabShown,
        &FocusSituation::editorEmpty,
    };
    for (bool FocusSituation::*veto : vetoes) {
        FocusSituation vetoed = onMainPage;
        vetoed.*veto = true;
        EXPECT_EQ(ChooseRefreshFocus(vetoed), RefreshFocus::kUnchanged);
        vetoed.focusTarget = "FeldInhalt";
        EXPECT_EQ(ChooseRefreshFocus(vetoed), RefreshFocus::kEditor);
    }
}

}  // namespace
}  // namespace tq
