#pragma once

#include <cstddef>
#include <string_view>

namespace tq {

// The position of the first line feed in `bytes` that no carriage return comes right before in
// `bytes`, npos when every line feed ends a CR LF. One pass, sixteen bytes at a time: a note's
// text is checked for it line by line otherwise, one search per line.
size_t FirstLoneLineFeed(std::string_view bytes);

}  // namespace tq
