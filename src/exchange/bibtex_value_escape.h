#pragma once

#include <string>
#include <string_view>

namespace tq {

// A field value made safe between the braces of "key = {...}": on one line, "&", "%", "#", "$"
// and "_" escaped with a backslash, "^" and "~" written "\textasciicircum{}" and
// "\textasciitilde{}" (a value that holds a LaTeX command keeps these four as they are), and every
// brace without a partner written as "\textbraceleft{}" or
// "\textbraceright{}", so no value can end its field early or open another. Balanced braces and
// the user's own LaTeX (a backslash and what it escapes) stay as they are; only a backslash that
// ends the value, with nothing to escape, is written "\textbackslash{}".
std::string BibTeXValue(std::string_view value);

}  // namespace tq
