#pragma once

#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The search text of a record (column 4 of both tables): the text as stored, a blank, and the
// same text lower-cased with hyphens and line breaks as blanks. Built in memory, never saved.

std::string MakeSearchText(std::string_view s);

// Renew the search text of one row; a row not in use gets an empty one.
void BuildNoteSearchText(ProgramState& state, int row);
bool BuildReferenceSearchText(ProgramState& state, int row);

// Builds the search texts of the next `rows` rows of both tables from SearchIndexCursor on, and
// moves the cursor; nothing once the cursor has reached TableCapacity.
bool IndexNextRows(ProgramState& state, int rows);

}  // namespace tq
