#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tq {

// What the markers in a text switch on.
struct TextMarkers {
    bool pinned = false;
    bool locked = false;
    bool starred = false;
    bool noWordWrap = false;
    bool hidden = false;
};
// Found in one pass over the text, which ends once all are found: each marker begins with "#",
// which few texts hold, so the pass jumps from one "#" to the next.
TextMarkers MarkersOf(std::string_view text);

// The keywords of the list found in the text, ignoring case, in list order, each followed by a
// blank; empty when none occurs.
std::string KeywordsFoundIn(std::string_view text, const std::vector<std::string>& keywords);

}  // namespace tq
