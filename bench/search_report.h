#pragma once

#include "timings.h"

namespace tq::bench {

// Prints the search figures against their targets: building every search text under 1 s, each
// query at most twice (ideally 1.5 times) a plain scan for its first term, the recent list
// under 50 ms.
void PrintSearchTargetReport(const Timings& timings);

}  // namespace tq::bench
