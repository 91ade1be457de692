#pragma once

#include "storage/program_state.h"
#include "storage/record_kind.h"

namespace tq {

// Orders the used rows from `firstRow` on by their change stamp, oldest first, and leaves free rows
// where they are; sorted references are marked as to be saved. Rows with equal stamps keep their
// order.
void SortTableByStamp(RecordState& state, RecordKind kind, int firstRow);

}  // namespace tq
