#pragma once

#include <string>
#include <vector>

#include "base/seams.h"
#include "storage/citation_style_table.h"
#include "storage/program_state.h"

namespace tq {

// The exact preview of a citation style: every reference gets its RTF full citation in column 26
// (a cache, the table is not marked changed), and the references of the shown template's type,
// from the highest row down and at most 51 of them, make an RTF document of these lines.
std::vector<std::string> ExactPreviewLines(ProgramState& state, StylePageIndex shownTemplate);

// Writes that document to "appendix.rtf" in the data folder, trying once more after the
// slow-system pause, opens it with the desktop's program (telling the user when there is none)
// and returns its path.
std::string WriteExactPreview(ProgramState& state, Seams& seams, StylePageIndex shownTemplate);

}  // namespace tq
