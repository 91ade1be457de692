#pragma once

#include <string>
#include <vector>

#include "storage/program_state.h"
#include "storage/record_table.h"

namespace tq {

// The references as BibTeX, from the reference table in memory. Each entry: an empty line, the
// entry header with the citation key, the authors always, then each field that has a value, and
// "}"; every line ends with CR LF.
std::string BibTeXExportText(const std::vector<const RecordRow*>& references);
// One such entry.
std::string BibTeXEntry(const RecordRow& reference);

// Writes every reference in use, in row order, into "literatur.bib" of the data folder through the
// atomic writer; throws FileError when that fails.
void ExportBibTeX(const ProgramState& state);

}  // namespace tq
