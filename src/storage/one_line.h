#pragma once

#include <string>
#include <string_view>

namespace tq {

// A text on one line: every CR, LF or CR LF becomes one blank. A line break would end a value of
// a line-based file or begin a tag for the reading program, or split a row of a list.
std::string OnOneLine(std::string_view value);

}  // namespace tq
