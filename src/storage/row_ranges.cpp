/*
 * Cuts a row range into contiguous parts, at most one per hardware thread.
 */
#include "storage/row_ranges.h"

#include <algorithm>
#include <thread>

namespace tq {

std::vector<RowRange> SplitRowsAmongCores(RowRange range, int fewestRowsPerPart) {
    const long long rows = range.last - range.first + 1;
    const long long cores = std::max(1U, std::thread::hardware_concurrency());
    // Fewer than twice fewestRowsPerPart rows give a single part; a value below 1 counts as 1.
    const long long parts = std::clamp(rows / std::max(fewestRowsPerPart, 1), 1LL, cores);
    std::vector<RowRange> ranges;
    for (long long part = 0; part < parts; ++part) {
        // Three parts of rows 1..10 are 1..3, 4..6 and 7..10.
        ranges.push_back({static_cast<int>(range.first + rows * part / parts),
                          static_cast<int>(range.first + rows * (part + 1) / parts - 1)});
    }
    return ranges;
}

}  // namespace tq
