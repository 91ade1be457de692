#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tq {

// The persons of an authors or editors list ("Kestrin, Harald A.; Ahn, Mira"), each trimmed, the
// empty ones left out. However long the list, no person is dropped.
std::vector<std::string_view> PersonsOfList(std::string_view list);

// A value on one line of an exchange file: every CR, LF or CR LF becomes one blank, since a line
// break would end the value or begin a tag for the reading program.
std::string OnOneLine(std::string_view value);

}  // namespace tq
