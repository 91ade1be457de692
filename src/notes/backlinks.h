#pragma once

#include <string_view>

#include "storage/program_state.h"

namespace tq {

// Empties all entries of the back-link table.
void ClearBacklinkTable(NotesViewState& state);

// Clears the back-link table and lists every note, then every reference, whose text links to
// the note with this number ("note://" + number, followed by "_" or "-"). Stops when the table
// is full. Returns the number of entries written.
int CollectNoteBacklinks(ProgramState& state, std::string_view noteNumber);

// The row of the note with this number as FindNoteRowByNumber finds it (0 when there is none);
// the back-link table is cleared and, when there is one, filled as CollectNoteBacklinks fills it.
// One pass over the notes finds the row and the notes that link to it.
int FindNoteCollectingBacklinks(ProgramState& state, std::string_view number);

}  // namespace tq
