/*
 * Tests how hits are counted and phrased: the thresholds of HitCountText, and counts taken over
 * both whole tables when the search box is empty or over the listed rows after a search.
 */
#include <gtest/gtest.h>

#include "notes/list_records.h"
#include "notes/result_list.h"

namespace tq {
namespace {

using test::PutListRow;
using test::PutNote;
using test::PutReference;

// Counts 498 to 502 read "> 500". From 1000 on, one dot goes before the last three digits, so 1234
// becomes "1.234".
TEST(HitCountText, NearTheCapsSaysMoreThan500AndPutsADotBeforeTheLastThreeDigits) {
    const struct {
        int count;
        const char* text;
    } cases[] = {
        {0, "0"},
        {497, "497"},
        {498, "> 500"},
        {500, "> 500"},
        {502, "> 500"},
        {503, "503"},
        {999, "999"},
        {1000, "1.000"},
        {1234, "1.234"},
        // One dot only, before the last three digits.
        {1234567, "1234.567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitCountText(c.count), c.text) << c.count;
    }
}

class HitCountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state.AllocateTables(10);
        PutNote(state, 1, {"1", "Eins"});
        PutNote(state, 2, {"2", "Zwei"});
        PutNote(state, 5, {"5", "Fünf"});
        // Row 6 has an empty number and is not counted, so rows 1, 2 and 5 give three notes.
        PutNote(state, 6, {"", "Gelöscht"});
        PutReference(state, 3, {"3", "2001"});
        PutReference(state, 4, {"4", "2002"});
        // What a search listed: one note and one reference, and a row beyond the counted ones.
        PutListRow(state, 0, {"N", "1", "Eins"});
        PutListRow(state, 500, {"L", "3", "Drei"});
        // Row 501 lies past row 500, so after a search only rows 0 and 500 count: one note and one
        // reference.
        PutListRow(state, 501, {"N", "2", "Zwei"});
    }

    ProgramState state;
};

TEST_F(HitCountTest, WithAnEmptySearchBoxEveryUsedRowOfBothTablesCounts) {
    EXPECT_EQ(CountListedNotes(state, true), 3);
    EXPECT_EQ(CountListedReferences(state, true), 2);
    EXPECT_EQ(HitCountLabel(state, true), "5 Notizen");
}

TEST_F(HitCountTest, AfterASearchTheListedRowsUpToRow500Count) {
    EXPECT_EQ(CountListedNotes(state, false), 1);
    EXPECT_EQ(CountListedReferences(state, false), 1);
    EXPECT_EQ(HitCountLabel(state, false), "2 Notizen");
}

TEST(HitCountLabel, AnEmptyDatabaseCountsZero) {
    ProgramState state;
    state.AllocateTables(10);
    EXPECT_EQ(HitCountLabel(state, true), "0 Notizen");
}

}  // namespace
}  // namespace tq
