#pragma once

#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// What the reference view shows of a reference, apart from its controls.

// "\cite{" + the key of the reference in "literatur.bib" + "}".
std::string MakeCiteKey(const RecordTable& references, int row);

// Fills the back-link table with every note and reference whose text links to the reference
// with this id ("ref://" + id followed by "_", "#", " " or "-" in a note; "#", "-#", "_" or "-"
// in an annotation), notes first, each in row order; returns how many. The table grows to hold
// them all.
int CollectReferenceBacklinks(ProgramState& state, std::string_view id);

}  // namespace tq
