#pragma once

#include <string>

#include "storage/citation_style_table.h"

namespace tq::test {

struct TemplateRow {
    std::string format;
    std::string before;
    std::string field;
    std::string after;
};

inline void SetTemplate(CitationStyleTable& style, StylePageIndex page,
                        std::initializer_list<TemplateRow> rows) {
    int row = 1;
    for (const TemplateRow& r : rows) {
        style.Cell(page, kTemplateFormat, row) = r.format;
        style.Cell(page, kTemplateTextBefore, row) = r.before;
        style.Cell(page, kTemplateField, row) = r.field;
        style.Cell(page, kTemplateTextAfter, row) = r.after;
        ++row;
    }
}

// A small author-year style: an article as "Kestrin, H.A. (1970): Title. In: Journal, 84 (3),
// S. 488-500.", a book as "Kestrin, H.A. (1970): Title. Ort: Verlag.", a chapter as
// "Kestrin, H.A.,Title. In: H.A. Kestrin (Hg.): Volume.", a web page as "Kestrin, H.A.. Online:
// Title", so that the punctuation rules have work to do.
inline CitationStyleTable AuthorYearStyle() {
    CitationStyleTable style;
    SetTemplate(style, kBookTemplate,
                {{"", "", "Autor", " "},
                 {"", "(", "Jahr", "): "},
                 {"kursiv", "", "Titel", ". "},
                 {"", "", "Ort", ": "},
                 {"", "", "Verlag", "."}});
    SetTemplate(style, kArticleTemplate,
                {{"", "", "Autor", " "},
                 {"", "(", "Jahr", "): "},
                 {"kursiv", "", "Titel", ". "},
                 {"", "In: ", "Zeitschrift", ", "},
                 {"", "", "Band", " "},
                 {"", "(", "Nummer", "), "},
                 {"", "S. ", "Seiten", "."}});
    SetTemplate(style, kChapterTemplate,
                {{"", "", "Autor", ","},
                 {"", "", "Titel", ". "},
                 {"", "In: ", "Herausgeber", " (Hg.): "},
                 {"kursiv", "", "Sammelband", "."}});
    SetTemplate(style, kWebPageTemplate,
                {{"", "", "Autor", ". "}, {"unterstrichen", "Online: ", "Titel", ""}});
    style.Option(kQuellenHinweisTyp) = "Kestrin (1970)";
    style.Option(kNamensFormat) = "Kestrin, H.A.";
    style.Option(kNamensTrennzeichen) = "; ";
    style.Option(kLetztNamensTrennzeichen) = " & ";
    style.Option(kLetztenNamenUmdrehen) = "false";
    style.Option(kEtal) = " et al.";
    style.Option(kHerausgeberformat) = "H.A. Kestrin";
    style.Option(kAnhangAlleAutoren) = "false";
    return style;
}

}  // namespace tq::test
