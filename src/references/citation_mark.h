#pragma once

#include <string>
#include <string_view>

namespace tq {

// The reference id that a citation mark held as plain text names ("[=12-Müller (2000)=]" gives
// "12"): a word or line clicked in the editor, an outline node, a text to print. Empty when the
// text yields none.
std::string MarkTextToId(std::string_view text);

}  // namespace tq
