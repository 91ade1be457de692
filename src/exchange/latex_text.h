#pragma once

#include <string>
#include <string_view>

namespace tq {

// LaTeX as reference managers write it, turned into plain UTF-8: accent commands on a letter in
// all their brace forms ({\'e}, \'{e}, \'e, {\c C}), the special letters (\ss, \o, \ae, \l, \i,
// ..., \textbraceleft, \textbraceright, \textbackslash) and the escaped characters \& \% \$ \# \_
// \{ \}. Protective braces go ("{{Title}}" gives "Title"). A command we do not know stays as it is,
// with the braces of its argument.
std::string LatexToUtf8(std::string_view latex);

}  // namespace tq
