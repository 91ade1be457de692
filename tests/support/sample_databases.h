#pragma once

#include <string>

#include "storage/notes_database.h"
#include "storage/program_state.h"
#include "storage/reference_database.h"

namespace tq::test {

// Database files in the writers' own format.

// `count` notes numbered from 1 and titled "Notiz 1" and so on.
inline std::string NotesFileWithNotes(int count) {
    ProgramState source;
    source.AllocateTables(count + 60);
    for (int i = 1; i <= count; ++i) {
        source.NoteTable.Cell(50 + i, kNoteNumber) = std::to_string(i);
        source.NoteTable.Cell(50 + i, kNoteTitle) = "Notiz " + std::to_string(i);
    }
    return NotesDatabaseBytes(source);
}

// `count` references with the Ids 1 to `count` and nothing else.
inline std::string ReferenceFileWithReferences(int count) {
    ProgramState source;
    source.AllocateTables(count + 10);
    for (int i = 1; i <= count; ++i) {
        source.ReferenceTable.Cell(i, kRefId) = std::to_string(i);
    }
    return ReferenceDatabaseBytes(source);
}

}  // namespace tq::test
