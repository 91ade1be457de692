#pragma once

#include <optional>

#include "peak_memory.h"
#include "timings.h"

namespace tq::bench {

// Prints every operation against its target and then the targets missed. The start-up's
// targets: loading both files and building the search texts at most 1.5 times reading both
// files into fresh memory on all cores, the peak memory of that at most twice both files plus
// the empty tables, and saving the notes at most 1.5 times writing and fdatasync-ing the same
// bytes. Besides: loading one file at most 4 times reading it, saving the references at most
// twice writing them, and the sort under 0.2 s.
void PrintTargetReport(const Timings& timings, const std::optional<LoadMemory>& memory,
                       long long databaseFileBytes);

}  // namespace tq::bench
