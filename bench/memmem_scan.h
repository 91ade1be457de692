#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq::bench {

// The baseline of the scans: how many rows 1..TableCapacity of both record tables hold `needle`
// in `column`, by glibc's memmem.
int CountRowsHolding(const ProgramState& state, int column, std::string_view needle);

// The baseline of a search of several terms: how many rows of both tables hold every term and
// none of the exclusions, by one memmem per cell, going on to a row's next term only while it
// holds the ones before, longest term first. The case rule is the search's: a term without
// capitals is found in the row's lower-cased search text, one with capitals in the stored cells
// it is made of. The search texts must be built.
int CountRowsHoldingAll(const ProgramState& state, std::vector<std::string> terms,
                        const std::vector<std::string>& exclusions);

}  // namespace tq::bench
