#pragma once

#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq {

// Whether `text` holds `key` directly followed by one of the bytes of `ends`: "note://12" must be
// followed by "_" or "-" to link to note 12, so that it is no link to note 1. One scan, resumed
// after each hit that is followed by something else.
bool LinksTo(std::string_view text, std::string_view key, std::string_view ends);

// The rows in use, up to the capacity, whose text in `textColumn` links to `key`, in row order.
// Every text must be read, hundreds of megabytes in a large folder: on all cores.
std::vector<int> RowsLinkingTo(const RecordState& state, const RecordTable& table, int textColumn,
                               std::string_view key, std::string_view ends);

}  // namespace tq
