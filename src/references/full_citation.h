#pragma once

#include <string>

#include "storage/program_state.h"

namespace tq {

// The full citation of the current reference as plain text, in the loaded citation style. Until
// the citation styles are part of the program there is no style, and the citation is empty.
inline std::string FormatFullCitationPlain(const ProgramState& /*state*/) {
    return {};
}

}  // namespace tq
