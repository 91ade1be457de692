#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq::bench {

// The baseline of the scans: how many rows 1..TableCapacity of both record tables hold `needle`
// in `column`, by glibc's memmem.
int CountRowsHolding(const ProgramState& state, int column, std::string_view needle);

// The lower-cased half of the search text of every row in use of both tables, made once before
// a baseline is timed: the search makes it again from the cells at each search, the baseline
// reads it as if it were kept in memory. A row whose search text is held whole keeps that.
class LowerCasedHalves {
  public:
    explicit LowerCasedHalves(const ProgramState& state);

    const std::string& Of(bool isReference, int row) const {
        return (isReference ? references_ : notes_)[static_cast<size_t>(row)];
    }

  private:
    std::vector<std::string> notes_;
    std::vector<std::string> references_;
};

// The baseline of a search of several terms: how many rows of both tables hold every term and
// none of the exclusions, by one memmem per cell, going on to a row's next term only while it
// holds the ones before, longest term first. The case rule is the search's: a term without
// capitals is found in the row's lower-cased half, one with capitals in the stored cells it is
// made of. `halves` must be made from the same cells.
int CountRowsHoldingAll(const ProgramState& state, const LowerCasedHalves& halves,
                        std::vector<std::string> terms, const std::vector<std::string>& exclusions);

}  // namespace tq::bench
