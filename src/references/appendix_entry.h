#pragma once

#include <string>

#include "references/citation_template.h"
#include "storage/citation_style_table.h"

namespace tq {

// One entry of a compiled manuscript's appendix, an RTF fragment: each template row with a value
// as text before + "{" + format code + value + text after + "}", values and texts escaped for
// RTF. Unlike the full citation it adds nothing to an edited volume's authors and tidies no
// punctuation, so a value's text after keeps the value's format and "..." stays whole. The
// format names of the English style files count as well.
std::string FormatAppendixEntry(const CitationStyleTable& style, const CitationFields& record);

}  // namespace tq
