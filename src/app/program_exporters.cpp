/*
 * Binds each reference export to the program state for callers that hold only the exporters.
 */
#include "app/export_all.h"
#include "exchange/bibtex_export.h"
#include "exchange/reference_exports.h"

namespace tq {

ReferenceExporters ProgramExporters(const ProgramState& state) {
    // The lambdas hold the state by reference, so it must outlive the returned exporters.
    return {
        .bibTeX = [&state] { ExportBibTeX(state); },
        .ris = [&state] { ExportRis(state); },
        .refer = [&state] { ExportRefer(state); },
        .word = [&state] { return ExportWordBibliography(state); },
    };
}

}  // namespace tq
