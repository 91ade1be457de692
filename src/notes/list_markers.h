#pragma once

#include <string_view>

namespace tq {

// The markers that decide whether the list of recent items takes a record.
struct ListMarkers {
    bool pinned = false;
    bool starred = false;
    bool hidden = false;
};

// Found in one pass over the text, which ends once all three are found: each marker begins with
// "#", which few texts hold, so the pass jumps from one "#" to the next.
ListMarkers ListMarkersIn(std::string_view text);

}  // namespace tq
