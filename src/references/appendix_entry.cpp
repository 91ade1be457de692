/*
 * Writes one appendix entry as an RTF fragment. The record's type picks the template page, and
 * each filled row becomes a brace group that holds its format code and its escaped value.
 */
#include "references/appendix_entry.h"

#include <string_view>

#include "storage/program_state.h"
#include "storage/rtf_text.h"

namespace tq {

namespace {

// The trailing blank ends the control word, so the value's first letter is not read as part of it.
// An unknown format gives no code and a plain group.
std::string_view RtfFormatCode(std::string_view format) {
    if (format == "fett" || format == "bold") {
        return "\\b ";
    }
    if (format == "kursiv" || format == "italics" || format == "italic") {
        return "\\i ";
    }
    if (format == "unterstrichen" || format == "underline") {
        return "\\ul ";
    }
    return {};
}

}  // namespace

std::string FormatAppendixEntry(const CitationStyleTable& style, const CitationFields& record) {
    const std::string authors = FormatStyleAuthors(style, record);
    const std::string editors = FormatStyleEditors(style, record);
    std::string entry;
    for (const FilledTemplateRow& row : FilledTemplateRows(
             style, TemplatePageOfType(record[kRefType]), record, authors, editors)) {
        // The text before stands outside the group and the text after inside it. For example,
        // before ", ", format "kursiv", value "Q" and after "." give ", {\i Q.}".
        entry += EscapeRtfText(row.before);
        entry += '{';
        entry += RtfFormatCode(row.format);
        entry += EscapeRtfText(row.value);
        entry += EscapeRtfText(row.after);
        entry += '}';
    }
    return entry;
}

}  // namespace tq
