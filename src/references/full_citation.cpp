#include "references/full_citation.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "references/author_names.h"
#include "storage/pascal_strings.h"
#include "storage/rtf_text.h"

namespace tq {

namespace {

// The template field names and the value each takes.
constexpr std::pair<std::string_view, int> kFieldElements[] = {
    {"Autor", kRefAuthors},
    {"Jahr", kRefYear},
    {"Titel", kRefTitle},
    {"Untertitel", kRefSubtitle},
    {"Zeitschrift", kRefJournal},
    {"Band", kRefVolume},
    {"Datum", kRefDate},
    {"Nummer", kRefIssue},
    {"Seiten", kRefPages},
    {"Herausgeber", kRefEditors},
    {"Sammelband", kRefEditedVolume},
    {"Verlag", kRefPublisher},
    {"Ort", kRefPlace},
    {"Auflage", kRefEdition},
};

int ElementOfField(std::string_view field) {
    for (const auto& [name, element] : kFieldElements) {
        if (name == field) {
            return element;
        }
    }
    return 0;
}

StylePageIndex TemplatePageOfType(std::string_view type) {
    if (type == "Artikel" || type == "article") {
        return kArticleTemplate;
    }
    if (type == "Kapitel" || type == "chapter") {
        return kChapterTemplate;
    }
    if (type == "Webseite" || type == "web page") {
        return kWebPageTemplate;
    }
    return kBookTemplate;
}

std::string FormatNames(const CitationStyleTable& style, std::string_view names,
                        StyleOption pattern) {
    return FormatNameList(names, style.Option(pattern), style.Option(kNamensTrennzeichen),
                          style.Option(kLetztNamensTrennzeichen),
                          style.Option(kLetztenNamenUmdrehen), style.Option(kEtal),
                          style.Option(kAnhangAlleAutoren));
}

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
    const int lastColumn = std::min(kReferenceColumns, references.ColumnCount() - 1);
    for (int column = 1; column <= lastColumn; ++column) {
        fields[static_cast<size_t>(column)] = references.Cell(row, column);
    }
    return fields;
}

std::string FormatFullCitation(const CitationStyleTable& style, const CitationFields& record,
                               bool asRtf) {
    const std::string& type = record[kRefType];
    std::string authors = FormatNames(style, record[kRefAuthors], kNamensFormat);
    const std::string editors = FormatNames(style, record[kRefEditors], kHerausgeberformat);
    if (type == "Sammelband" && authors.find("Hg.)") == std::string::npos) {
        authors += " (Hg.)";
    }
    const auto asWritten = [asRtf](const std::string& text) {
        return asRtf ? EscapeRtfText(text) : text;
    };
    const StylePageIndex page = TemplatePageOfType(type);
    std::string text;
    for (int row = 1; row <= kStyleRows; ++row) {
        const int element = ElementOfField(style.Cell(page, kTemplateField, row));
        if (element == 0) {
            continue;
        }
        const std::string& value = element == kRefAuthors   ? authors
                                   : element == kRefEditors ? editors
                                                            : record[static_cast<size_t>(element)];
        if (value.empty()) {
            continue;
        }
        text += asWritten(style.Cell(page, kTemplateTextBefore, row));
        if (asRtf) {
            text += RtfGroupStart(style.Cell(page, kTemplateFormat, row));
        }
        text += asWritten(value);
        if (asRtf) {
            text += '}';
        }
        text += asWritten(style.Cell(page, kTemplateTextAfter, row));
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
    if (row < 1 || row >= state.ReferenceTable.RowCount() || !state.ReferenceTable.IsUsed(row)) {
        return {};
    }
    return FormatFullCitation(state.StyleTable, CitationFieldsOfRow(state.ReferenceTable, row),
                              false);
}

}  // namespace tq
