#pragma once

#include <string>
#include <string_view>

#include "storage/record_table.h"

namespace tq {

// The citation key of a reference in "literatur.bib": first-author label, year, "-" and Id
// ("Kestrin1999-12"). The LaTeX citation that the reference view copies names the same key.
std::string BibTeXKey(const RecordRow& reference);
std::string BibTeXKey(const RecordTable& references, int row);

// The text with only what BibTeX and biber take in a key or an entry type: letters (also
// non-ASCII ones), digits and "-_:./+". Blanks, the characters that end or split an entry
// (", { } ( ) \" # % ' = \\ ~") and control characters go.
std::string KeepKeyCharacters(std::string_view text);

}  // namespace tq
