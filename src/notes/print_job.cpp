/*
 * Turns the print tab's choice into the lines of an RTF document, asking first before a long
 * result list is printed; a declined question gives no document at all.
 */
#include "notes/print_job.h"

namespace tq {

namespace {

constexpr const char* kManyPagesQuestion =
    "Sie sind im Begriff, sehr viele Seiten zu drucken. Wollen Sie das wirklich";

}  // namespace

std::optional<std::vector<std::string>> PrintedDocument(const ProgramState& state, Seams& seams,
                                                        const PrintChoice& choice,
                                                        const PrintSources& shown) {
    switch (choice.content) {
        case PrintContent::kShownItem:
            return ShownItemDocument(state, shown.editorText, choice);
        case PrintContent::kListedItems:
            // "nein" stands first and is the default, also for a box closed without a choice.
            if (shown.listRows > kListRowsPrintedWithoutAsking &&
                seams.AskWithButtons("Achtung", kManyPagesQuestion, {"nein", "ja"}, 0) != 1) {
                return std::nullopt;
            }
            return ListedItemsDocument(state, shown.listRows, choice);
        case PrintContent::kOutline:
            return OutlineDocument(state, shown.outline);
    }
    // Reached only for a content value outside the three cases: an empty line list, not nullopt.
    return std::vector<std::string>{};
}

}  // namespace tq
