#pragma once

#include <string>

#include "references/citation_template.h"
#include "storage/citation_style_table.h"
#include "storage/program_state.h"

namespace tq {

// Columns 1 to 26 of the row.
CitationFields CitationFieldsOfRow(const RecordTable& references, int row);

// The reference as a bibliography entry in the style: plain text, or an RTF fragment (groups and
// text, no header) whose values and template texts are escaped for RTF.
std::string FormatFullCitation(const CitationStyleTable& style, const CitationFields& record,
                               bool asRtf);

// The sample article of the style page's quick preview, and its plain full citation.
CitationFields StyleSampleRecord();
std::string FillStyleSample(const CitationStyleTable& style);

// The plain full citation of the current reference in the loaded style; empty when the current
// row is out of range or not in use.
std::string FormatFullCitationPlain(const ProgramState& state);

}  // namespace tq
