#pragma once

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq::bench {

// What the start-up does with the files in state.DataFolder, one step at a time, so that each
// step can be timed or measured alone. A damaged file throws std::runtime_error.

// Counts the records of both files and allocates the empty tables, as the start-up does.
void SizeTablesForFiles(ProgramState& state);
void LoadNotesFile(ProgramState& state, Seams& seams);
void LoadReferenceFile(ProgramState& state, Seams& seams);

}  // namespace tq::bench
