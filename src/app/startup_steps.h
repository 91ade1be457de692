#pragma once

#include <string>
#include <string_view>

#include "app/seams.h"
#include "app/startup_settings.h"
#include "storage/program_state.h"

namespace tq {

// Makes sure both database files exist (from their templates beside the program), counts their
// records and sizes the record tables for them with 1000 rows to spare.
void PrepareRecordTables(ProgramState& state);

// Reads the notes and then the references. False when a file was found damaged; a newer file
// has asked the program to end and loads anyway, as the user was told.
bool LoadBothDatabases(ProgramState& state, Seams& seams);

// The citation style read at start, from the folder "tqstyles" beside the program.
std::string CitationStylePath(const ProgramState& state, const StartupSettings& settings);

// The part of a path after its last delimiter.
std::string FileNamePart(std::string_view path, std::string_view delimiter);

}  // namespace tq
