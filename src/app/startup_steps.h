#pragma once

#include <string>
#include <string_view>

#include "app/startup_settings.h"
#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

// Makes sure both database files exist (from their templates beside the program), counts their
// records and makes the record tables with the room for new records only: what a file's count
// announces must not decide how much memory the start-up takes.
void PrepareRecordTables(ProgramState& state);

// Reads the notes and then the references; the tables grow for the records read and end with
// room for 1000 more than the larger file holds. False when a file was found damaged; a newer
// file has asked the program to end and loads anyway, as the user was told.
bool LoadBothDatabases(ProgramState& state, Seams& seams);

// The citation style read at start, from the folder "tqstyles" beside the program.
std::string CitationStylePath(const ProgramState& state, const StartupSettings& settings);

// The part of a path after its last delimiter.
std::string FileNamePart(std::string_view path, std::string_view delimiter);

}  // namespace tq
