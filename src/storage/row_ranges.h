#pragma once

#include <algorithm>
#include <vector>

namespace tq {

// Rows first..last of a table, both included.
struct RowRange {
    int first;
    int last;
};

// The rows of two tables as one range, the second table's rows after the first's, so that one
// start of the threads serves both tables.
struct TwoTableRows {
    // A table whose last row lies before row 1 adds no rows.
    TwoTableRows(int firstLastRow, int secondLastRow)
        : firstLast(std::max(firstLastRow, 0)), secondLast(std::max(secondLastRow, 0)) {}

    int firstLast;  // rows 1..firstLast of the range are the first table's
    int secondLast;

    RowRange Whole() const { return {1, firstLast + secondLast}; }
    // The rows of a part of the whole range that are the first table's, and those that are the
    // second table's, each numbered as in its own table; either may be empty (first > last).
    RowRange InFirst(RowRange part) const { return {part.first, std::min(part.last, firstLast)}; }
    RowRange InSecond(RowRange part) const {
        return {std::max(part.first, firstLast + 1) - firstLast, part.last - firstLast};
    }
};

// Cuts the range into about equal parts, one per core but none under `fewestRowsPerPart` rows
// (a shorter range stays whole), for work on the rows that each thread does on its own part.
std::vector<RowRange> SplitRowsAmongCores(RowRange range, int fewestRowsPerPart);

}  // namespace tq
