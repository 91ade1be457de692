#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/seams.h"
#include "notes/print_output.h"
#include "storage/program_state.h"

namespace tq {

// What the window shows that a print may take: the editor's text in record form, how many rows
// the result list has, and the outline.
struct PrintSources {
    std::string_view editorText;
    int listRows = 0;
    const OutlineTree& outline;
};

// The lines of the document the print tab's choice asks for. A list longer than
// kListRowsPrintedWithoutAsking is printed only when the user says so; otherwise nothing.
std::optional<std::vector<std::string>> PrintedDocument(const ProgramState& state, Seams& seams,
                                                        const PrintChoice& choice,
                                                        const PrintSources& shown);

}  // namespace tq
