#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "storage/record_table.h"

namespace tq {

// What the lines of a chunk show besides its records: the versions its "<version>" lines name,
// and whether it holds the file's closing "</Daten>".
struct ReferenceChunkOutline {
    std::vector<int> versions;
    bool complete = false;
};

// Reads every record of the bytes, each "<Quelle>" line beginning the next one in the empty row
// that `newRecord` gives. Lines before the first record belong to none. Returns what the lines
// show besides, found in the same pass.
ReferenceChunkOutline ScanReferenceRecords(std::string_view bytes,
                                           const std::function<RecordRow&()>& newRecord);

}  // namespace tq
