#pragma once

#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The question before a deletion, naming the title as the editor shows it.
std::string DeleteQuestion(std::string_view shownTitle);

// Deletes the shown record: every cell of its row is emptied, so the row is free, the search and
// the recent list no longer find it and the next save leaves it out. Nothing is current any more,
// so no later commit of the editor can write into the free row. False while no record is shown.
bool DeleteCurrentRecord(ProgramState& state);

}  // namespace tq
