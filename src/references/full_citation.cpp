/*
 * Writes a full bibliography entry from a reference record through the style's template rows, as
 * plain text or RTF, then tidies doubled punctuation and blanks. CitationFieldsOfRow copies a
 * table row into a record, and StyleSampleRecord supplies a fixed article for the style preview.
 * FormatFullCitationPlain ties these to the program state's current reference.
 */
#include "references/full_citation.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "storage/pascal_strings.h"
#include "storage/rtf_text.h"

namespace tq {

namespace {

// Only the German format names are matched here, and any other name opens a plain group.
std::string_view RtfGroupStart(std::string_view format) {
    if (format == "fett") {
        return "{\\b ";
    }
    if (format == "kursiv") {
        return "{\\i ";
    }
    if (format == "unterstrichen") {
        return "{\\ul ";
    }
    return "{";
}

// The rules run in this order, each over the whole text. For example, a value "A." followed by the
// text after "." gives "A..", which becomes "A.", and a comma before a quote mark is removed.
std::string TidyPunctuation(std::string text) {
    static constexpr std::pair<std::string_view, std::string_view> kRules[] = {
        {". .", ". "}, {". , ", "., "}, {",\"", "\""}, {"  ", " "}, {"..", "."},
    };
    for (const auto& [pattern, replacement] : kRules) {
        text = ReplaceAll(text, pattern, replacement);
    }
    return text;
}

}  // namespace

CitationFields CitationFieldsOfRow(const RecordTable& references, int row) {
    CitationFields fields;
    // A table with fewer columns leaves the remaining fields empty, and no column past
    // kReferenceColumns is read.
    const int lastColumn = std::min(kReferenceColumns, references.ColumnCount() - 1);
    for (int column = 1; column <= lastColumn; ++column) {
        fields[static_cast<size_t>(column)] = references.Cell(row, column);
    }
    return fields;
}

std::string FormatFullCitation(const CitationStyleTable& style, const CitationFields& record,
                               bool asRtf) {
    const std::string& type = record[kRefType];
    std::string authors = FormatStyleAuthors(style, record);
    const std::string editors = FormatStyleEditors(style, record);
    if (type == "Sammelband" && authors.find("Hg.)") == std::string::npos) {
        authors += " (Hg.)";
    }
    const auto asWritten = [asRtf](std::string_view text) {
        return asRtf ? EscapeRtfText(text) : std::string(text);
    };
    std::string text;
    for (const FilledTemplateRow& row :
         FilledTemplateRows(style, TemplatePageOfType(type), record, authors, editors)) {
        // The texts before and after stay outside the RTF group here. Before "(", format "fett",
        // value "1970" and after ")" give "({\b 1970})".
        text += asWritten(row.before);
        if (asRtf) {
            text += RtfGroupStart(row.format);
        }
        text += asWritten(row.value);
        if (asRtf) {
            text += '}';
        }
        text += asWritten(row.after);
    }
    return TidyPunctuation(std::move(text));
}

CitationFields StyleSampleRecord() {
    static constexpr std::pair<ReferenceColumn, std::string_view> kSample[] = {
        {kRefType, "Artikel"},
        {kRefAuthors, "Kestrin, Harald A."},
        {kRefTitle, "The Market for Quindles"},
        {kRefJournal, "Quarterly Journal of Tesseronics"},
        {kRefYear, "1970"},
        {kRefPages, "488-500"},
        {kRefVolume, "84"},
        {kRefIssue, "3"},
    };
    CitationFields record;
    for (const auto& [column, value] : kSample) {
        record[static_cast<size_t>(column)] = value;
    }
    return record;
}

std::string FillStyleSample(const CitationStyleTable& style) {
    return FormatFullCitation(style, StyleSampleRecord(), false);
}

std::string FormatFullCitationPlain(const ProgramState& state) {
    const int row = state.CurrentReferenceRow;
    // Row 0 and rows at or past RowCount give an empty result, as do rows not in use.
    if (row < 1 || row >= state.ReferenceTable.RowCount() || !state.ReferenceTable.IsUsed(row)) {
        return {};
    }
    return FormatFullCitation(state.StyleTable, CitationFieldsOfRow(state.ReferenceTable, row),
                              false);
}

}  // namespace tq
