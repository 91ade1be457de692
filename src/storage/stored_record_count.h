#pragma once

#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The number of records a database file holds, read before the tables exist: the count its
// "<datensatzzahl>" line announces, or else the number of lines that begin with `keyLine`.
// A missing file holds none. An announced count that the file's size cannot hold is cut to what
// it could hold. It never sizes the tables: a file may announce any number.
int CountStoredRecords(const std::string& path, std::string_view keyLine);
int CountStoredRecordsInBytes(std::string_view bytes, std::string_view keyLine);

// The capacity for both record tables: the larger count and room for 1000 more.
int TableCapacityForCounts(int referenceCount, int noteCount);

// Counts both files of the data folder into ReferenceCount and NoteCount.
void PrecountStoredRecords(ProgramState& state);

}  // namespace tq
