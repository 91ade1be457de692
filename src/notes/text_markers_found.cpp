#include "notes/text_markers_found.h"

#include "notes/markers.h"
#include "storage/substring_search.h"
#include "storage/utf8.h"

namespace tq {

TextMarkers MarkersOf(std::string_view text) {
    return {ContainsBytes(text, PinMarker), ContainsBytes(text, LockMarker),
            ContainsBytes(text, StarMarker), ContainsBytes(text, NoWrapMarker)};
}

std::string KeywordsFoundIn(std::string_view text, const std::vector<std::string>& keywords) {
    std::string found;
    if (keywords.empty()) {
        return found;
    }
    const std::string lowerText = Utf8Lower(text);
    for (const std::string& keyword : keywords) {
        if (ContainsBytes(lowerText, Utf8Lower(keyword))) {
            found += keyword;
            found += ' ';
        }
    }
    return found;
}

}  // namespace tq
