#pragma once

#include "storage/program_state.h"

namespace tq {

// A database file missing from the data folder is copied from its template beside the program
// ("i.xml" for the notes, "l.xml" for the references). Without a template it starts as an empty
// database. Nothing here is reported: reading the folder shows what is there.
void ProvideMissingDatabaseFiles(const DataFolderState& state);

}  // namespace tq
