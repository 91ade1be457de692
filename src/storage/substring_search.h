#pragma once

#include <string_view>

namespace tq {

// Whether `needle` occurs in `haystack`, byte for byte. An empty needle occurs nowhere, as with
// Pos. The search scans are built on it, so it looks at 16 bytes at a time where it can.
bool ContainsBytes(std::string_view haystack, std::string_view needle);

}  // namespace tq
