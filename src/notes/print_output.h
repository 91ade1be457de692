#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notes/outline_tree.h"
#include "storage/program_state.h"

namespace tq {

// What the print tab asks for: one of three contents, and which listed items go in.
enum class PrintContent { kShownItem, kListedItems, kOutline };
struct PrintChoice {
    PrintContent content = PrintContent::kShownItem;
    bool notes = true;        // "einfache Notizen": the notes of the list
    bool references = true;   // "Notizen mit Titeldaten": the references of the list
    bool annotations = true;  // "mit Anmerkungen": a reference's annotation after its citation
};

// Above this many list rows the user is asked before the whole list is printed.
inline constexpr int kListRowsPrintedWithoutAsking = 101;

// The RTF document "output.rtf" is made of these lines: "{\rtf1\ansi ", the entries, "\par }".
// Record texts in it are escaped for RTF, so no imported text can end a group early or slip in a
// control word. A reference is printed with its RTF full citation in the current style, formatted
// as it is printed.

// The note or reference the editor shows. A note is printed with `editorText`, the editor's
// text in record form with its uncommitted changes; a reference is the current reference row.
std::vector<std::string> ShownItemDocument(const ProgramState& state, std::string_view editorText,
                                           const PrintChoice& choice);

// Every row of the result list from 0 to `listRows` - 1, in list order, the notes with their
// stored texts.
std::vector<std::string> ListedItemsDocument(const ProgramState& state, int listRows,
                                             const PrintChoice& choice);

// Every node of the outline in document order: notes with their stored texts and references
// with their annotations, each under a heading sized by its depth.
std::vector<std::string> OutlineDocument(const ProgramState& state, const OutlineTree& outline);

}  // namespace tq
