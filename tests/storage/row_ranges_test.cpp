#include "storage/row_ranges.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

struct PartCase {
    RowRange part;
    RowRange first;  // empty when first > last
    RowRange second;
};

bool Empty(RowRange range) {
    return range.first > range.last;
}

// Rows 1..5 of the first table, then rows 1..3 of the second as rows 6..8.
TEST(TwoTableRows, APartOfTheWholeRangeIsCutAtTheFirstTablesLastRow) {
    const TwoTableRows rows(5, 3);
    EXPECT_EQ(rows.Whole().first, 1);
    EXPECT_EQ(rows.Whole().last, 8);
    const PartCase cases[] = {
        {{1, 8}, {1, 5}, {1, 3}}, {{2, 4}, {2, 4}, {1, 0}}, {{4, 6}, {4, 5}, {1, 1}},
        {{5, 5}, {5, 5}, {1, 0}}, {{6, 6}, {6, 5}, {1, 1}}, {{7, 8}, {7, 5}, {2, 3}},
    };
    for (const PartCase& c : cases) {
        const RowRange first = rows.InFirst(c.part);
        const RowRange second = rows.InSecond(c.part);
        SCOPED_TRACE(testing::Message() << "part " << c.part.first << ".." << c.part.last);
        if (Empty(c.first)) {
            EXPECT_TRUE(Empty(first));
        } else {
            EXPECT_EQ(first.first, c.first.first);
            EXPECT_EQ(first.last, c.first.last);
        }
        if (Empty(c.second)) {
            EXPECT_TRUE(Empty(second));
        } else {
            EXPECT_EQ(second.first, c.second.first);
            EXPECT_EQ(second.last, c.second.last);
        }
    }
}

// A table not allocated yet ends before row 1: it adds no rows and takes none of the other's.
TEST(TwoTableRows, ATableThatEndsBeforeRowOneAddsNoRows) {
    const TwoTableRows rows(-1, 4);
    EXPECT_EQ(rows.Whole().last, 4);
    EXPECT_TRUE(Empty(rows.InFirst(rows.Whole())));
    EXPECT_EQ(rows.InSecond(rows.Whole()).first, 1);
    EXPECT_EQ(rows.InSecond(rows.Whole()).last, 4);
    const TwoTableRows none(-1, -1);
    EXPECT_TRUE(Empty(none.Whole()));
}

}  // namespace
}  // namespace tq
