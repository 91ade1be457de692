#pragma once

#include <vector>

namespace tq {

// Rows first..last of a table, both included.
struct RowRange {
    int first;
    int last;
};

// Cuts the range into about equal parts, one per core but none under `fewestRowsPerPart` rows
// (a shorter range stays whole), for work on the rows that each thread does on its own part.
std::vector<RowRange> SplitRowsAmongCores(RowRange range, int fewestRowsPerPart);

}  // namespace tq
