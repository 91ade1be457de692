/*
 * Fills a citation style's template page with a reference's values. The reference type picks the
 * page, the author and editor lists are formatted with the style's name options, and each row's
 * German field name is mapped to a record column. Only rows whose value is not empty are kept, and
 * both the full citation and the appendix entry are built from these rows.
 */
#include "references/citation_template.h"

#include <utility>

#include "references/author_names.h"
#include "storage/program_state.h"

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

// Returns 0 for an unknown field name. Element 0 of CitationFields is unused, so 0 can safely mean
// that the row has no field.
int ElementOfField(std::string_view field) {
    for (const auto& [name, element] : kFieldElements) {
        if (name == field) {
            return element;
        }
    }
    return 0;
}

// The authors and the editors each have their own pattern option, while the separators, flipping,
// et-al text and all-names flag are shared.
std::string FormatNames(const CitationStyleTable& style, std::string_view names,
                        StyleOption pattern) {
    // A stored flag is set only as the exact text "true".
    return FormatNameList(names, NamePatternOf(style.Option(pattern)),
                          style.Option(kNamensTrennzeichen), style.Option(kLetztNamensTrennzeichen),
                          style.Option(kLetztenNamenUmdrehen) == "true", style.Option(kEtal),
                          style.Option(kAnhangAlleAutoren) == "true");
}

}  // namespace

// Type names match in German and English, and any other type, including an empty one, uses the
// book template.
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

std::string FormatStyleAuthors(const CitationStyleTable& style, const CitationFields& record) {
    return FormatNames(style, record[kRefAuthors], kNamensFormat);
}

std::string FormatStyleEditors(const CitationStyleTable& style, const CitationFields& record) {
    return FormatNames(style, record[kRefEditors], kHerausgeberformat);
}

std::vector<FilledTemplateRow> FilledTemplateRows(const CitationStyleTable& style,
                                                  StylePageIndex page, const CitationFields& record,
                                                  const std::string& authors,
                                                  const std::string& editors) {
    std::vector<FilledTemplateRow> rows;
    for (int row = 1; row <= kStyleRows; ++row) {
        const int element = ElementOfField(style.Cell(page, kTemplateField, row));
        if (element == 0) {
            continue;
        }
        // The author and editor rows take the preformatted lists, so anything the caller appended
        // to them is written too.
        const std::string& value = element == kRefAuthors   ? authors
                                   : element == kRefEditors ? editors
                                                            : record[static_cast<size_t>(element)];
        // An empty value drops its whole row, including the texts before and after it, so a
        // missing volume leaves no stray label text.
        if (value.empty()) {
            continue;
        }
        // These views point into the style's cells, the record and the two lists, so all of them
        // must outlive the returned rows.
        rows.push_back({style.Cell(page, kTemplateFormat, row),
                        style.Cell(page, kTemplateTextBefore, row), value,
                        style.Cell(page, kTemplateTextAfter, row)});
    }
    return rows;
}

}  // namespace tq
