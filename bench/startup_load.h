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
// Both files, and the tables fitted to what they hold, as the start-up reads them.
void LoadBothFiles(ProgramState& state, Seams& seams);
// Every search text, built as the start-up builds them before the window first waits for input.
void BuildSearchTexts(ProgramState& state);

}  // namespace tq::bench
