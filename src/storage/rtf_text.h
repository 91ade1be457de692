#pragma once

#include <string>
#include <string_view>

namespace tq {

// UTF-8 text as it stands in an RTF document, for every RTF file the program writes: "\", "{"
// and "}" escaped, so no value can end a group or start a control word; umlauts and "ß" as
// "\'xx"; every other character beyond ASCII as "\uN" with "?" ("\'3f") for readers without
// Unicode; a byte that is not UTF-8 as "?".
std::string EscapeRtfText(std::string_view utf8);

}  // namespace tq
