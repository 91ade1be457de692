#pragma once

#include <optional>

#include "peak_memory.h"
#include "timings.h"

namespace tq::bench {

// Prints every operation against its target: loading at most 4 times a raw read of the file,
// saving at most twice a raw write of the same bytes, the sort under 0.2 s, and the peak memory
// of loading at most three times both files plus the empty tables.
void PrintTargetReport(const Timings& timings, const std::optional<LoadMemory>& memory,
                       long long databaseFileBytes);

}  // namespace tq::bench
