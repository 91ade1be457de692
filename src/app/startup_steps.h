#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/startup_settings.h"
#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

class DatabasesReadAhead;

// Makes sure both database files exist (from their templates beside the program), counts their
// records and makes the record tables with the room for new records only: what a file's count
// announces must not decide how much memory the start-up takes.
void PrepareRecordTables(ProgramState& state);

// Reads the notes and then the references; the tables grow for the records read and end with
// room for 1000 more than the larger file holds. False when a file was found damaged; a newer
// file has asked the program to end and loads anyway, as the user was told. A file that
// `readAhead` still holds as it is is taken from there instead.
bool LoadBothDatabases(ProgramState& state, Seams& seams, DatabasesReadAhead* readAhead = nullptr);

// The style file to read at start, in the folder "tqstyles" of the data folder (which is the
// program folder); nothing when the setting names no style (after "Neu"). A name that would reach
// a file outside that folder is refused: nothing is read, and `refusal`, when given, takes the
// German message for the user.
std::optional<std::string> CitationStylePath(const DataFolderState& folders,
                                             const StartupSettings& settings,
                                             std::string* refusal = nullptr);

// The part of a path after its last delimiter.
std::string FileNamePart(std::string_view path, std::string_view delimiter);

}  // namespace tq
