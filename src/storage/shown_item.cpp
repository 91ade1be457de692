/*
 * Converts between the editor's item kinds and the one-letter codes of the result list.
 */
#include "storage/shown_item.h"

namespace tq {

std::string_view ListKindLetter(ViewKind kind) {
    switch (kind) {
        case ViewKind::kNote:
            return "N";
        case ViewKind::kReference:
            return "L";
        case ViewKind::kNone:
            break;
    }
    return {};
}

ViewKind ViewKindOfLetter(std::string_view letter) {
    // Any other text, the empty one included, gives kNone, so each kind comes back from its own
    // letter.
    return letter == "N" ? ViewKind::kNote : letter == "L" ? ViewKind::kReference : ViewKind::kNone;
}

}  // namespace tq
