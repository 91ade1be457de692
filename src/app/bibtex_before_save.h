#pragma once

#include <functional>

#include "base/seams.h"

namespace tq {

// Runs the BibTeX export that goes before a save of the reference database. When "literatur.bib"
// cannot be written the user is told so, and the database is saved all the same: losing the
// references' own save over a derived file would be far worse.
void ExportBibTeXBeforeSave(Seams& seams, const std::function<void()>& exportBibTeX);

}  // namespace tq
