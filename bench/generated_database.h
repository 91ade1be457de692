#pragma once

#include <cstdint>

#include "storage/program_state.h"

namespace tq::bench {

inline constexpr int kDefaultGeneratedRecords = 100000;
inline constexpr std::uint32_t kGeneratorSeed = 20260105;

struct GeneratedDatabaseSize {
    int references = kDefaultGeneratedRecords;
    int notes = kDefaultGeneratedRecords;
};

// Sizes the tables of `state` as the start-up would for these counts and fills them with made-up
// records. References 1..n go to rows 1..n with every field the file stores; notes 1..n go to
// the rows after those kept free for new notes, with unique titles, texts of 0.1 to 5 KB (about
// 2 KB on average) and change stamps in no particular order. The counts and largest ids are set
// to match. The same seed gives the same records.
void GenerateDatabase(ProgramState& state, const GeneratedDatabaseSize& size,
                      std::uint32_t seed = kGeneratorSeed);

}  // namespace tq::bench
