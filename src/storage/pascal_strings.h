#pragma once

#include <string>
#include <string_view>

namespace tq {

// 1-based substring that clamps like Pascal's Copy: an index below 1 counts as 1, a count
// reaching past the end stops there, and anything out of range gives the empty text.
std::string Copy(std::string_view s, long long index, long long count);

// 1-based position of the first occurrence of needle in s, 0 when there is none (also for an
// empty needle, as in Pascal).
long long Pos(std::string_view needle, std::string_view s);

// Removes leading and trailing bytes up to 32: control characters, CR, LF, TAB and the blank.
std::string_view TrimView(std::string_view s);
std::string Trim(std::string_view s);

// Replaces every occurrence, left to right.
std::string ReplaceAll(std::string_view s, std::string_view pattern, std::string_view replacement);

}  // namespace tq
