#pragma once

#include <string>

#include "timings.h"

namespace tq::bench {

// The two database sizes that building every search text is timed at, the larger ten times the
// smaller.
struct IndexSizes {
    int smaller;
    int larger;
};

// Prints the search figures against their targets: building every search text under 1 s, also
// at the larger size, and growing at most 12 times from the smaller to the larger; each query at
// most 1.5 times plain memmem over the same cells, the first search at most twice; the recent
// list under 50 ms.
void PrintSearchTargetReport(const Timings& timings, const std::string& smallerIndex,
                             const std::string& largerIndex);

}  // namespace tq::bench
