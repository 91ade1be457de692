/*
 * Tests how BringCurrentItemToTop puts the shown note or reference at row 0 of the result list.
 * The item is matched by kind letter and key. A listed row moves to the top whole, and the rows
 * above it shift down one. An unlisted item gets a new row 0 built from its number and the given
 * title, or from its reference row, and the list grows by one. The return value is the new row
 * count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "notes/list_records.h"
#include "notes/result_list.h"

namespace tq {
namespace {

using test::ListedItems;
using test::PutListRow;
using test::PutReference;
using ::testing::ElementsAre;

class CurrentItemToTopTest : public ::testing::Test {
  protected:
    void SetUp() override { FillList(); }

    // Each call rebuilds the state, so the looped cases all start from the same four rows with an
    // empty row 4.
    void FillList() {
        state = ProgramState();
        state.AllocateTables(10);
        PutListRow(state, 0, {"N", "1", "Eins"});
        PutListRow(state, 1, {"L", "5", "Muster (2020) Buch", "202401010000"});
        PutListRow(state, 2, {"N", "5", "Fünf", "999", "*"});
        PutListRow(state, 3, {"N", "7", "Sieben"});
    }

    // The view mode and the matching current number or id together say which item is shown. The
    // other key is left unchanged.
    void Show(const std::string& kind, const std::string& key) {
        state.ViewMode = ViewKindOfLetter(kind);
        (kind == "N" ? state.CurrentNoteNumber : state.CurrentReferenceId) = key;
    }

    ProgramState state;
};

TEST_F(CurrentItemToTopTest, AListedItemMovesToTheTopMatchedByKindAndKey) {
    const struct {
        const char* kind;
        const char* key;
        const char* order[4];
    } cases[] = {
        {"N", "5", {"N5", "N1", "L5", "N7"}},
        {"L", "5", {"L5", "N1", "N5", "N7"}},
        {"N", "1", {"N1", "L5", "N5", "N7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.key);
        FillList();
        Show(c.kind, c.key);

        // N5 and L5 share key 5, so the kind decides which one moves. The rest keep their order,
        // and the count stays 5 because nothing is added.
        EXPECT_EQ(BringCurrentItemToTop(state, "unbenutzt", 5), 5);

        EXPECT_THAT(ListedItems(state, 0, 4),
                    ElementsAre(c.order[0], c.order[1], c.order[2], c.order[3], ""));
    }
}

TEST_F(CurrentItemToTopTest, AMovedRowKeepsItsPinStarAndTitle) {
    Show("N", "5");

    // The moved row keeps its own title; the title argument goes unused when the item is already
    // listed.
    BringCurrentItemToTop(state, "Anderer Titel", 5);

    EXPECT_EQ(state.ResultList.Cell(0, kListTitle), "Fünf");
    EXPECT_EQ(state.ResultList.Cell(0, kListSortKey), "999");
    EXPECT_EQ(state.ResultList.Cell(0, kListStar), "*");
}

TEST_F(CurrentItemToTopTest, TheLastMatchUpToTheGridsRowCountWins) {
    PutListRow(state, 4, {"N", "1", "Eins, noch einmal"});
    Show("N", "1");

    // Rows 0 through the given count are searched, so row 4 is reached with count 4, and the later
    // of the two N1 rows is the one moved.
    EXPECT_EQ(BringCurrentItemToTop(state, "Eins", 4), 4);

    EXPECT_EQ(state.ResultList.Cell(0, kListTitle), "Eins, noch einmal");
    EXPECT_THAT(ListedItems(state, 0, 4), ElementsAre("N1", "N1", "L5", "N5", "N7"));
}

TEST_F(CurrentItemToTopTest, ARowBeyondTheGridsRowCountIsNotFound) {
    PutListRow(state, 5, {"N", "9", "Neun"});
    Show("N", "9");
    // Row 5 lies past count 4, so N9 is inserted as if unlisted, and the old copy shifts to row 6.
    EXPECT_EQ(BringCurrentItemToTop(state, "Neun", 4), 5);
    EXPECT_THAT(ListedItems(state, 0, 6), ElementsAre("N9", "N1", "L5", "N5", "N7", "", "N9"));
}

TEST_F(CurrentItemToTopTest, ANoteNotListedIsInsertedAsRowZeroWithNumberAndTitleOnly) {
    Show("N", "12");

    // Count 5 plus the inserted row gives 6. Only kind, key and title are set, and the old rows
    // below keep their values, such as N5's sort key 999.
    EXPECT_EQ(BringCurrentItemToTop(state, "Zwölf", 5), 6);

    EXPECT_THAT(state.ResultList.Row(0),
                ElementsAre("", "", "N", "12", "", "Zwölf", "", "", "", ""));
    EXPECT_THAT(ListedItems(state, 1, 5), ElementsAre("N1", "L5", "N5", "N7", ""));
    EXPECT_EQ(state.ResultList.Cell(3, kListSortKey), "999");
}

TEST_F(CurrentItemToTopTest, AReferenceNotListedGetsItsListTitleAndAnnotationWithoutTheLastWord) {
    PutReference(
        state, 4,
        {"8", "1999", "202001010000", "Kurze Anmerkung zum Buch #pin#", "Autorin", "Werk"});
    Show("L", "8");

    // The list title is built from label, year and title. The excerpt source is the annotation
    // without its last word "#pin#".
    EXPECT_EQ(BringCurrentItemToTop(state, "unbenutzt", 5), 6);

    EXPECT_THAT(state.ResultList.Row(0), ElementsAre("", "", "L", "8", "", "Autorin (1999) Werk",
                                                     "Kurze Anmerkung zum Buch", "", "", ""));
}

TEST_F(CurrentItemToTopTest,
       AnInsertedReferencesAnnotationIsCutAt1000BytesWithoutSplittingACharacter) {
    PutReference(state, 4, {"8", "1999", "", std::string(999, 'a') + "ä und mehr"});
    Show("L", "8");

    // Cutting at 1000 bytes would split "ä", which starts at byte 999, so only the 999 "a" bytes
    // remain.
    BringCurrentItemToTop(state, "", 5);

    EXPECT_EQ(state.ResultList.Cell(0, kListExcerptSource), std::string(999, 'a'));
}

TEST_F(CurrentItemToTopTest, InsertingIntoAFullListDropsItsLastRow) {
    for (int row = 0; row <= kLastResultRow; ++row) {
        PutListRow(state, row, {"N", std::to_string(row), "Notiz", "999", "*"});
        state.ResultList.Cell(row, kListExcerptSource) = "Text";
    }
    Show("N", "neu");

    // The list is already at kResultListRows rows, so inserting drops the former last row and the
    // count does not grow.
    EXPECT_EQ(BringCurrentItemToTop(state, "Neu", kResultListRows), kResultListRows);

    EXPECT_EQ(state.ResultList.RowCount(), kResultListRows);
    // Nothing of the dropped row is left in the new one.
    EXPECT_THAT(state.ResultList.Row(0),
                ElementsAre("", "", "N", "neu", "", "Neu", "", "", "", ""));
    EXPECT_THAT(ListedItems(state, 1, 1), ElementsAre("N0"));
    EXPECT_THAT(ListedItems(state, kLastResultRow, kLastResultRow),
                ElementsAre("N" + std::to_string(kLastResultRow - 1)));
}

TEST_F(CurrentItemToTopTest, WithoutANoteOrReferenceShownTheListStaysAsItIs) {
    state.ViewMode = ViewKind::kNone;
    state.CurrentNoteNumber = "1";

    // The view kind kNone matches nothing, even though the current note number equals N1's key.
    EXPECT_EQ(BringCurrentItemToTop(state, "Eins", 5), 5);

    EXPECT_THAT(ListedItems(state, 0, 4), ElementsAre("N1", "L5", "N5", "N7", ""));
}

}  // namespace
}  // namespace tq
