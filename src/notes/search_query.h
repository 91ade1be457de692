#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tq {

// A parsed query: five terms that a hit must all contain (terms not typed repeat the first),
// two exclusions it must not contain, and the year bounds of references.
struct SearchQuery {
    std::array<std::string, 5> terms;
    std::array<std::string, 2> exclusions;
    std::string upperYearBound;  // after "<"
    std::string lowerYearBound;  // after ">"
};

SearchQuery ParseSearchQuery(std::string_view query);

}  // namespace tq
