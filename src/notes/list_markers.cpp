/*
 * Reports which of the pin, star and hide markers a text holds, testing only the places where a
 * "#" stands.
 */
#include "notes/list_markers.h"

#include "notes/markers.h"

namespace tq {

ListMarkers ListMarkersIn(std::string_view text) {
    // The jump from one "#" to the next can only find markers that begin with "#", so a marker
    // that did not would stop the build here.
    static_assert(PinMarker.front() == '#' && StarMarker.front() == '#' &&
                  HideMarker.front() == '#');
    ListMarkers found;
    // Markers may share a "#" ("#pin#tag#"), so every "#" is looked at.
    for (size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        const std::string_view rest = text.substr(at);
        found.pinned = found.pinned || rest.starts_with(PinMarker);
        found.starred = found.starred || rest.starts_with(StarMarker);
        found.hidden = found.hidden || rest.starts_with(HideMarker);
        if (found.pinned && found.starred && found.hidden) {
            break;
        }
    }
    return found;
}

}  // namespace tq
