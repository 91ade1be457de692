#include "app/export_all.h"
#include "exchange/bibtex_export.h"
#include "exchange/reference_exports.h"

namespace tq {

ReferenceExporters ProgramExporters(const ProgramState& state) {
    return {
        .bibTeX = [&state] { ExportBibTeX(state, "alle"); },
        .ris = [&state] { ExportRis(state); },
        .refer = [&state] { ExportRefer(state, "alle"); },
        .word = [&state] { return ExportWordBibliography(state); },
    };
}

// Until the Refer and RIS exporters are part of the program they write nothing. They belong with
// their texts in exchange/, which then replace these two.
void ExportRefer(const ProgramState& /*state*/, std::string_view /*scope*/) {}
void ExportRis(const ProgramState& /*state*/) {}

}  // namespace tq
