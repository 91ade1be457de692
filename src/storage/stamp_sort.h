#pragma once

#include <string_view>

#include "storage/program_state.h"

namespace tq {

// Orders the used rows from `firstRow` on by their change stamp, oldest first, and leaves free rows
// where they are. "literatur" sorts the references and marks them as to be saved; "notizen" sorts
// the notes; any other name (compared exactly) does nothing. Rows with equal stamps keep their
// order.
void SortTableByStamp(ProgramState& state, std::string_view name, int firstRow);

}  // namespace tq
