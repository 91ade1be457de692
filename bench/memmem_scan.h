#pragma once

#include <string_view>

#include "storage/program_state.h"

namespace tq::bench {

// The baseline of the scans: how many rows 1..TableCapacity of both record tables hold `needle`
// in `column`, by glibc's memmem.
int CountRowsHolding(const ProgramState& state, int column, std::string_view needle);

// The same over the texts as stored that a row's search text is made of: a note's title and
// text, every field of a reference but the search text; one memmem per cell.
int CountRowsWithStoredText(const ProgramState& state, std::string_view needle);

}  // namespace tq::bench
