/*
 * Tests the result list helpers: sorting by change or by title, trimming trailing grid rows,
 * clearing rows and taking the selected row. Sorting includes only the rows in use plus one empty
 * row after them and moves whole rows. Taking a row sets the view mode; for a note it returns the
 * key, and for a reference it stores the id instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "notes/list_records.h"
#include "notes/result_list.h"

namespace tq {
namespace {

using test::ListedItems;
using test::PutListRow;
using ::testing::ElementsAre;

// Each test uses a default ProgramState whose list starts empty.
class ResultListTest : public ::testing::Test {
  protected:
    ProgramState state;
};

TEST_F(ResultListTest, TimeSortPutsPinnedRowsFirstThenNewestAndTheSearchsEmptyRowLast) {
    // The search leaves row 0 empty and fills from row 1.
    PutListRow(state, 1, {"N", "1", "Alt", "202301010000"});
    PutListRow(state, 2, {"L", "2", "Angeheftet", "999"});
    PutListRow(state, 3, {"N", "3", "Neu", "202501010000", "*"});
    PutListRow(state, 4, {"N", "4", "Mittel", "202401010000"});

    // Row 0 is empty too, and the empty rows end up last.
    EXPECT_TRUE(SortResultList(state, ResultOrder::kByChange));

    EXPECT_THAT(ListedItems(state, 0, 4), ElementsAre("L2", "N3", "N4", "N1", ""));
    // Whole rows move.
    EXPECT_EQ(state.ResultList.Cell(1, kListTitle), "Neu");
    EXPECT_EQ(state.ResultList.Cell(1, kListStar), "*");
}

// Two rows share a stamp and a newer one follows them.
TEST_F(ResultListTest, TimeSortResolvesEqualKeysAsTheExchangingSelectionSortDoes) {
    PutListRow(state, 0, {"N", "1", "a", "202401010000"});
    PutListRow(state, 1, {"N", "2", "b", "202401010000"});
    PutListRow(state, 2, {"N", "3", "c", "202501010000"});

    SortResultList(state, ResultOrder::kByChange);

    // Row 2 is exchanged with row 0, then among the equal keys the first one met stays.
    EXPECT_THAT(ListedItems(state, 0, 3), ElementsAre("N3", "N2", "N1", ""));
}

// Sorting lowercased bytes puts UTF-8 letters after 'z', since their first byte, 0xC3, is above
// every ASCII letter.
TEST_F(ResultListTest, AlphabetSortComparesLowerCasedBytesSoUmlautsFollowZAndEmptyTitlesGoLast) {
    PutListRow(state, 0, {"N", "1", "über"});
    PutListRow(state, 1, {"N", "2", "Zebra"});
    PutListRow(state, 2, {"L", "3", ""});
    PutListRow(state, 3, {"N", "4", "Äpfel"});
    PutListRow(state, 4, {"N", "5", "birne"});
    PutListRow(state, 5, {"N", "6", "Apfel"});

    SortResultList(state, ResultOrder::kByTitle);

    // Apfel, birne and Zebra come in byte order, then the two UTF-8 titles, and the untitled row
    // last.
    EXPECT_THAT(ListedItems(state, 0, 6), ElementsAre("N6", "N5", "N2", "N4", "N1", "L3", ""));
}

// Row 2 is the one empty row after the rows in use.
TEST_F(ResultListTest, SortTakesInOnlyTheOneEmptyRowAfterTheRowsInUse) {
    PutListRow(state, 0, {"N", "1", "b", "202301010000"});
    PutListRow(state, 1, {"N", "2", "a", "202401010000"});
    // Left over beyond the list's end: not part of the sort.
    PutListRow(state, 3, {"", "", "", "999"});

    SortResultList(state, ResultOrder::kByChange);

    EXPECT_THAT(ListedItems(state, 0, 2), ElementsAre("N2", "N1", ""));
    EXPECT_EQ(state.ResultList.Cell(3, kListSortKey), "999");
}

TEST_F(ResultListTest, TrimmingDropsTrailingGridRowsWithoutTitleButKeepsOne) {
    PutListRow(state, 0, {"N", "1", "Eins"});
    PutListRow(state, 1, {"N", "2", ""});
    PutListRow(state, 2, {"N", "3", "Drei"});
    // Of six grid rows, row 2 is the last with a title, so 3 rows are kept.
    EXPECT_EQ(TrimEmptyTrailingGridRows(state, 6), 3);
    // With only two grid rows, the untitled row 1 is dropped, leaving 1.
    EXPECT_EQ(TrimEmptyTrailingGridRows(state, 2), 1);

    // An empty list still keeps one grid row.
    ProgramState empty;
    EXPECT_EQ(TrimEmptyTrailingGridRows(empty, 5), 1);
}

TEST_F(ResultListTest, TrimmingDropsGridRowsBeyondTheListsLastRow) {
    for (int row = 0; row <= kLastResultRow; ++row) {
        PutListRow(state, row, {"N", std::to_string(row), "Notiz"});
    }
    // Two grid rows more than the list has are cut back to kResultListRows.
    EXPECT_EQ(TrimEmptyTrailingGridRows(state, kResultListRows + 2), kResultListRows);
}

TEST_F(ResultListTest, ClearingEmptiesWholeRowsWithinTheList) {
    PutListRow(state, 0, {"N", "1", "Eins", "999", "*"});
    PutListRow(state, 1, {"N", "2", "Zwei"});
    PutListRow(state, kLastResultRow, {"N", "3", "Drei"});

    // The end lies past the list's last row and is limited to it; row 0 is kept.
    ClearResultRows(state, 1, kLastResultRow + 5);

    EXPECT_THAT(ListedItems(state, 0, 1), ElementsAre("N1", ""));
    EXPECT_EQ(state.ResultList.Cell(1, kListTitle), "");
    EXPECT_FALSE(ResultRowInUse(state, kLastResultRow));
}

TEST_F(ResultListTest, TakesTheItemOfTheSelectedRow) {
    state.ResultList.Cell(0, kListKind) = "N";
    state.ResultList.Cell(0, kListKey) = "4";
    state.ResultList.Cell(0, kListTitle) = "Eine Notiz";
    state.ResultList.Cell(1, kListKind) = "L";
    state.ResultList.Cell(1, kListKey) = "17";
    state.ResultList.Cell(1, kListTitle) = "Autor (2020) Titel";

    EXPECT_EQ(TakeResultRow(state, 0), std::optional<std::string>("4"));
    EXPECT_EQ(state.ViewMode, ViewKind::kNote);

    // A reference row returns no key but stores its id as the current reference.
    EXPECT_EQ(TakeResultRow(state, 1), std::nullopt);
    EXPECT_EQ(state.ViewMode, ViewKind::kReference);
    EXPECT_EQ(state.CurrentReferenceId, "17");

    // Empty rows and rows outside the list leave the current item as it is.
    for (int row : {2, -1, kResultListRows}) {
        // Row 2 is empty, and -1 and kResultListRows lie outside the list.
        EXPECT_EQ(TakeResultRow(state, row), std::nullopt);
        EXPECT_EQ(state.ViewMode, ViewKind::kReference);
        EXPECT_EQ(state.CurrentReferenceId, "17");
    }
}

}  // namespace
}  // namespace tq
