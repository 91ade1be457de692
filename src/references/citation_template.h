#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "storage/citation_style_table.h"

namespace tq {

// The values a reference is written from, numbered like the reference table's columns (1 to 26;
// elements 0 and 27 stay unused). The caller fills one and passes it.
using CitationFields = std::array<std::string, 28>;

// The template page that writes a reference of this type.
StylePageIndex TemplatePageOfType(std::string_view type);

// The author and the editor list of the record, each in its name pattern of the style.
std::string FormatStyleAuthors(const CitationStyleTable& style, const CitationFields& record);
std::string FormatStyleEditors(const CitationStyleTable& style, const CitationFields& record);

// One row of a template that writes something: its format, its texts and the value of its field.
struct FilledTemplateRow {
    std::string_view format;
    std::string_view before;
    std::string_view value;
    std::string_view after;
};

// The rows of the page, in order, whose field is one of the template's field names and has a
// value; the author and the editor rows take the lists given, the others the record's values.
// The rows point into the style, the record and the two lists.
std::vector<FilledTemplateRow> FilledTemplateRows(const CitationStyleTable& style,
                                                  StylePageIndex page, const CitationFields& record,
                                                  const std::string& authors,
                                                  const std::string& editors);

}  // namespace tq
