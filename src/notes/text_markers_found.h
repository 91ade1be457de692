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
};
TextMarkers MarkersOf(std::string_view text);

// The keywords of the list found in the text, ignoring case, in list order, each followed by a
// blank; empty when none occurs.
std::string KeywordsFoundIn(std::string_view text, const std::vector<std::string>& keywords);

}  // namespace tq
