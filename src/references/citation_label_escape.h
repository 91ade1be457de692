#pragma once

#include <string>
#include <string_view>

namespace tq {

// A citation label as plain text in a TeX manuscript: every LaTeX special ("\", "{", "}", "&",
// "%", "$", "#", "_", "^", "~") written so that LaTeX prints it as it stands. Unlike a BibTeX
// value, a label never holds the user's own LaTeX, so nothing is kept as a command.
std::string TexLabel(std::string_view label);

// A citation label in the body of a LyX manuscript: LyX writes the LaTeX specials itself when it
// exports; only a backslash must be spelled as its own "\backslash" line, or LyX reads a command.
std::string LyxLabel(std::string_view label);

}  // namespace tq
