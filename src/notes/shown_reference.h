#pragma once

#include <string_view>

#include "storage/program_state.h"

namespace tq {

// Makes the reference with the id in this text ("12", "ref://12_Rawls") the current item: the
// reference view, its row, key, cite key, back links and a valid edit-session count. An unknown
// id (a reference deleted meanwhile) makes no other reference current: no key, no title and no
// back links, so that no commit writes into a reference not shown. Returns the row, 0 when
// unknown. The title is left to the view, which shortens the heading to its width.
int MakeReferenceCurrent(ProgramState& state, std::string_view idText);

}  // namespace tq
