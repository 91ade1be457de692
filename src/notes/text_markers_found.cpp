/*
 * Scans note texts for the "#" markers and for a keyword list. MarkersOf looks only at each "#"
 * position and checks every marker as a prefix there. KeywordsFoundIn lower-cases the text once
 * and each keyword with Utf8Lower, then tests byte containment.
 */
#include "notes/text_markers_found.h"

#include "notes/markers.h"
#include "storage/substring_search.h"
#include "storage/utf8.h"

namespace tq {

TextMarkers MarkersOf(std::string_view text) {
    // Jumping from one "#" to the next only finds every marker because each one starts with "#";
    // the assert stops the build if one does not.
    static_assert(PinMarker.front() == '#' && LockMarker.front() == '#' &&
                  StarMarker.front() == '#' && NoWrapMarker.front() == '#' &&
                  HideMarker.front() == '#');
    TextMarkers found;
    // Markers may share a "#" ("#pin#tag#"), so every "#" is looked at.
    for (size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        const std::string_view rest = text.substr(at);
        found.pinned = found.pinned || rest.starts_with(PinMarker);
        found.locked = found.locked || rest.starts_with(LockMarker);
        found.starred = found.starred || rest.starts_with(StarMarker);
        found.noWordWrap = found.noWordWrap || rest.starts_with(NoWrapMarker);
        found.hidden = found.hidden || rest.starts_with(HideMarker);
        // Once all five are set, no later "#" can change the result.
        if (found.pinned && found.locked && found.starred && found.noWordWrap && found.hidden) {
            break;
        }
    }
    return found;
}

std::string KeywordsFoundIn(std::string_view text, const std::vector<std::string>& keywords) {
    std::string found;
    if (keywords.empty()) {
        return found;
    }
    const std::string lowerText = Utf8Lower(text);
    for (const std::string& keyword : keywords) {
        // With keywords {"Kant", "ethik"} and the text "Ethik bei Kant", the result is "Kant ethik
        // ", in list order; a keyword listed twice appears twice.
        if (ContainsBytes(lowerText, Utf8Lower(keyword))) {
            found += keyword;
            found += ' ';
        }
    }
    return found;
}

}  // namespace tq
