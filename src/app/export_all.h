#pragma once

#include <functional>
#include <string>

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

// The formats chosen on the data-exchange tab for "alle Literaturquellen".
struct ExportChoice {
    bool bibTeX = false;
    bool ris = false;
    bool refer = false;
    bool word = false;
};

// One exporter per format, each writing the whole reference database; they throw FileError.
struct ReferenceExporters {
    std::function<void()> bibTeX;
    std::function<void()> ris;
    std::function<void()> refer;
    // Gives the path of the file it wrote.
    std::function<std::string()> word;
};

// The program's own exporters, into the data folder of `state` (Word: into Word's folder where
// the system has one).
ReferenceExporters ProgramExporters(const ProgramState& state);

// Runs the exporter of each chosen format, in the order BibTeX, RIS, Refer, Word, under the
// hourglass. Only once they all succeeded it tells "Datenbank exportiert" for a second, and where
// the Word file went when that is the data folder, where Word does not look for it. A FileError
// goes on to the caller and nothing is told.
void ExportAllReferences(const ExportChoice& chosen, const ReferenceExporters& exporters,
                         const std::string& dataFolder, Seams& seams);

}  // namespace tq
