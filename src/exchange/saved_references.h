#pragma once

#include <vector>

#include "storage/program_state.h"
#include "storage/record_table.h"

namespace tq {

// The references as "literatur.xml" of the data folder last saved them, in the file's order.
// Throws FileError when the file cannot be read.
std::vector<RecordRow> SavedReferenceRecords(const DataFolderState& state);

// The references of the table in use, in row order: the scope "alle" of the exports.
std::vector<const RecordRow*> ReferencesInUse(const RecordTable& references);
std::vector<const RecordRow*> Pointers(const std::vector<RecordRow>& records);

}  // namespace tq
