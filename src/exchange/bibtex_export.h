#pragma once

#include <string_view>

#include "storage/program_state.h"

namespace tq {

// Writes the references as BibTeX ("alle": every reference) into "literatur.bib" of the data
// folder. Until the exporters are part of the program it writes nothing.
inline void ExportBibTeX(const ProgramState& /*state*/, std::string_view /*scope*/) {}

}  // namespace tq
