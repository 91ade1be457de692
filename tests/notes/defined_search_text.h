#pragma once

#include <string>

#include "notes/search_text.h"
#include "storage/program_state.h"

namespace tq::test {

// The search text of a row as MakeSearchText defines it, from the row's cells as they are: for a
// note its title and text, for a reference every field but the search text, joined. Each field is
// lower-cased on its own, which differs from MakeSearchText of the joined fields only where bytes
// that are not valid UTF-8 at the end of one field and the start of the next form a character.
inline std::string DefinedSearchText(const ProgramState& state, bool isReference, int row) {
    const RecordRow& cells = (isReference ? state.ReferenceTable : state.NoteTable).Row(row);
    if (!isReference) {
        return MakeSearchText(cells[kNoteTitle] + " " + cells[kNoteText] + " ");
    }
    std::string joined;
    std::string lower;
    for (int column = 1; column <= kReferenceColumns; ++column) {
        if (column != kRefSearchText) {
            joined += cells[static_cast<size_t>(column)];
            lower += MakeSearchText(cells[static_cast<size_t>(column)])
                         .substr(cells[static_cast<size_t>(column)].size() + 1);
        }
    }
    return joined + ' ' + lower;
}

}  // namespace tq::test
