/*
 * Checks FormatAppendixEntry, which writes one reference record as an RTF bibliography entry by
 * walking the template page picked by the record's type. Each template row with a non-empty value
 * yields its text-before, then a brace group holding the format code, the value and the
 * text-after. A record with no type is written with the book page.
 */
#include "references/appendix_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "references/citation_style_fixture.h"
#include "storage/program_state.h"

namespace tq {
namespace {

using test::AuthorYearStyle;
using test::SetTemplate;

// Sets only the named columns; every other column keeps the value a fresh CitationFields holds.
CitationFields EntryRecord(std::initializer_list<std::pair<ReferenceColumn, std::string>> values) {
    CitationFields record;
    for (const auto& [column, value] : values) {
        record[static_cast<size_t>(column)] = value;
    }
    return record;
}

// Only the exact lower-case names map to an RTF code, so "Kursiv", "normal" and an empty format
// give a plain group, while "fett" yields "In: {\b Quindles.}".
TEST(AppendixEntry, EachFormatNameGivesItsCode) {
    const std::pair<std::string, std::string> cases[] = {
        {"fett", "\\b "},       {"bold", "\\b "},   {"kursiv", "\\i "},
        {"italics", "\\i "},    {"italic", "\\i "}, {"unterstrichen", "\\ul "},
        {"underline", "\\ul "}, {"", ""},           {"normal", ""},
        {"Kursiv", ""},
    };
    for (const auto& [format, code] : cases) {
        CitationStyleTable style;
        SetTemplate(style, kBookTemplate, {{format, "In: ", "Titel", "."}});
        EXPECT_EQ(FormatAppendixEntry(style, EntryRecord({{kRefTitle, "Quindles"}})),
                  "In: {" + code + "Quindles.}")
            << format;
    }
}

TEST(AppendixEntry, RowsAreWrittenAsTheyStandWithoutTidyingOrAdditions) {
    const CitationStyleTable style = AuthorYearStyle();
    struct Case {
        const char* what;
        CitationFields record;
        std::string entry;
    };
    // The style's name patterns apply to authors and editors, but years, titles and after-texts
    // are joined untouched, so "Warten auf..." plus ". " becomes "Warten auf.... ". A type of
    // "Sammelband" is written with the book page, "Kapitel" with the chapter page.
    const Case cases[] = {
        {"an edited volume gets no \"(Hg.)\" and its ellipsis stays whole",
         EntryRecord({{kRefType, "Sammelband"},
                      {kRefAuthors, "Kestrin, Harald A."},
                      {kRefYear, "1985b"},
                      {kRefTitle, "Warten auf..."},
                      {kRefPlace, "Graz"}}),
         "{Kestrin, H.A. }({1985b): }{\\i Warten auf.... }{Graz: }"},
        {"a chapter takes the editors in their own pattern",
         EntryRecord({{kRefType, "Kapitel"},
                      {kRefAuthors, "Bolt, Anna"},
                      {kRefTitle, "Teil"},
                      {kRefEditors, "Kestrin, Harald A.; Ruhm, Carl"},
                      {kRefEditedVolume, "Band"}}),
         "{Bolt, A.,}{Teil. }In: {H.A. Kestrin & C. Ruhm (Hg.): }{\\i Band.}"},
        {"an empty value drops its texts too",
         EntryRecord({{kRefType, "Artikel"}, {kRefTitle, "Nur Titel"}, {kRefPages, "3-4"}}),
         "{\\i Nur Titel. }S. {3-4.}"},
        {"values and texts are escaped for RTF",
         EntryRecord({{kRefAuthors, "Bäcker, Jörg"}, {kRefTitle, "Mengen {A} \\ B"}}),
         "{B\\'e4cker, J. }{\\i Mengen \\{A\\} \\\\ B. }"},
        {"nothing to write", EntryRecord({{kRefIsbn, "123"}}), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatAppendixEntry(style, c.record), c.entry) << c.what;
    }
}

}  // namespace
}  // namespace tq
