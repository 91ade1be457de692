#pragma once

#include <cstddef>
#include <string_view>

namespace tq {

// Position of the first occurrence of `needle` in `haystack` at or after `from`, byte for byte;
// std::string_view::npos when there is none, for an empty needle and for `from` past the end.
// The record scans are built on it, so it looks at 16 bytes at a time where it can.
size_t FindBytes(std::string_view haystack, std::string_view needle, size_t from = 0);

// Whether `needle` occurs in `haystack`. An empty needle occurs nowhere, as with Pos.
bool ContainsBytes(std::string_view haystack, std::string_view needle);

// Whether `needle` occurs in `haystack` where a lower-case ASCII letter of the needle also
// matches its capital; every other byte matches only itself. An empty needle occurs nowhere.
bool ContainsAsciiFolded(std::string_view haystack, std::string_view needle);

}  // namespace tq
