/*
 * Checks how a citation style table turns a reference record into a full citation, either as plain
 * text or as RTF. Records come from Record or StyleSampleRecord. Styles come from AuthorYearStyle
 * or from rows set with test::SetTemplate. The third argument of FormatFullCitation picks RTF. The
 * cases cover an empty style, empty values, per-type templates, which field names write anything,
 * the punctuation clean-up rules, RTF escaping and reading the current reference from the program
 * state.
 */
#include "references/full_citation.h"

#include <gtest/gtest.h>

#include <string>

#include "references/citation_style_fixture.h"
#include "storage/rtf_text.h"

namespace tq {
namespace {

using test::AuthorYearStyle;

// Builds a record with only the listed columns set. Each column enum is used as an index into
// CitationFields, and every other entry stays as a default-constructed record has it. A column
// listed twice keeps its last value, because the loop assigns in order.
CitationFields Record(std::initializer_list<std::pair<ReferenceColumn, std::string>> values) {
    CitationFields record;
    for (const auto& [column, value] : values) {
        record[static_cast<size_t>(column)] = value;
    }
    return record;
}

// In RTF each value sits in its own group and the article title is set in italics. The template
// texts between the values stay outside those groups.
TEST(FullCitation, TheSampleArticleInPlainTextAndRtf) {
    const CitationStyleTable style = AuthorYearStyle();
    EXPECT_EQ(FillStyleSample(style),
              "Kestrin, H.A. (1970): The Market for Quindles. In: Quarterly Journal of "
              "Tesseronics, 84 (3), S. 488-500.");
    EXPECT_EQ(FormatFullCitation(style, StyleSampleRecord(), true),
              "{Kestrin, H.A.} ({1970}): {\\i The Market for Quindles}. In: {Quarterly Journal of "
              "Tesseronics}, {84} ({3}), S. {488-500}.");
    // No style read: nothing to write.
    EXPECT_EQ(FillStyleSample(CitationStyleTable()), "");
    EXPECT_EQ(FormatFullCitation(CitationStyleTable(), StyleSampleRecord(), true), "");
}

TEST(FullCitation, TemplatesValuesAndPunctuation) {
    struct Case {
        const char* what;
        CitationFields record;
        std::string plain;
        std::string rtf;
    };
    // A copy of the sample with only the year cleared, so the first case differs from the sample
    // in that one value.
    CitationFields noYear = StyleSampleRecord();
    noYear[kRefYear].clear();
    // In the et al. case, three authors shrink to the first one, abbreviated, plus et al. Plain
    // text then merges that point with the template's point, which the closing brace keeps apart
    // in RTF. Webseite and web page both select the underlined web template, and chapter and
    // Kapitel select the chapter template. Web Page falls back to the italic book template, so
    // type names match by exact case.
    const Case cases[] = {
        {"an empty value drops its texts before and after", noYear,
         "Kestrin, H.A. The Market for Quindles. In: Quarterly Journal of Tesseronics, 84 (3), "
         "S. 488-500.",
         "{Kestrin, H.A.} {\\i The Market for Quindles}. In: {Quarterly Journal of Tesseronics}, "
         "{84} ({3}), S. {488-500}."},
        {"et al. before a point: one point in plain text, both in RTF",
         Record({{kRefType, "Webseite"},
                 {kRefAuthors, "Kestrin, Harald A.; Bolt, Ines; Kuhn, Lea"},
                 {kRefTitle, "Quindles"}}),
         "Kestrin, H.A. et al. Online: Quindles",
         "{Kestrin, H.A. et al.}. Online: {\\ul Quindles}"},
        {"an ellipsis loses a point", Record({{kRefType, "web page"}, {kRefTitle, "Wait..."}}),
         "Online: Wait..", "Online: {\\ul Wait..}"},
        {"a comma before a double quote goes in plain text only",
         Record({{kRefType, "Kapitel"},
                 {kRefAuthors, "Kestrin, Harald A."},
                 {kRefTitle, "\"Quindles\" revisited"},
                 {kRefEditors, "Bolt, Ines; Kuhn, Lea"},
                 {kRefEditedVolume, "Tesseronics Today"}}),
         "Kestrin, H.A.\"Quindles\" revisited. In: I. Bolt & L. Kuhn (Hg.): Tesseronics Today.",
         "{Kestrin, H.A.},{\"Quindles\" revisited}. In: {I. Bolt & L. Kuhn} (Hg.): {\\i "
         "Tesseronics Today}."},
        {"an edited volume is a book whose authors are editors",
         Record({{kRefType, "Sammelband"},
                 {kRefAuthors, "Bolt, Ines"},
                 {kRefYear, "1999"},
                 {kRefTitle, "Tesseronics Today"},
                 {kRefPlace, "Graz"},
                 {kRefPublisher, "Quill"}}),
         "Bolt, I. (Hg.) (1999): Tesseronics Today. Graz: Quill.",
         "{Bolt, I. (Hg.)} ({1999}): {\\i Tesseronics Today}. {Graz}: {Quill}."},
        {"an edited volume whose authors already say so",
         Record({{kRefType, "Sammelband"}, {kRefAuthors, "Bolt (Hg.)"}, {kRefYear, "1999"}}),
         "Bolt (Hg.) (1999): ", "{Bolt (Hg.)} ({1999}): "},
        {"an English type uses its page",
         Record({{kRefType, "chapter"}, {kRefAuthors, "Bolt, Ines"}, {kRefTitle, "Quills"}}),
         "Bolt, I.,Quills. ", "{Bolt, I.},{Quills}. "},
        {"a type in other case is a book",
         Record({{kRefType, "Web Page"}, {kRefAuthors, "Bolt, Ines"}, {kRefTitle, "Quills"}}),
         "Bolt, I. Quills. ", "{Bolt, I.} {\\i Quills}. "},
    };
    // Every case runs through both outputs with the same style, and SCOPED_TRACE labels a failure
    // with the case's description.
    const CitationStyleTable style = AuthorYearStyle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatFullCitation(style, c.record, false), c.plain);
        EXPECT_EQ(FormatFullCitation(style, c.record, true), c.rtf);
    }
    // Formatting leaves the record as it was, so a second run writes " (Hg.)" once again only.
    const CitationFields volume = cases[4].record;
    // cases[4] is the edited volume whose authors do not yet carry the editor mark.
    EXPECT_EQ(FormatFullCitation(style, volume, false), FormatFullCitation(style, volume, false));
}

// Template rows hold four texts, read here as format, text before, field name and text after. Only
// the Titel row writes anything, because ISBN, titel and Typ are not names the formatter accepts,
// so case counts. A row with an empty name writes neither its texts nor its bold format, even
// though the record has an ISBN and a type.
TEST(FullCitation, OnlyTheFourteenFieldNamesWriteARow) {
    CitationStyleTable style;
    test::SetTemplate(style, kBookTemplate,
                      {{"", "ISBN ", "ISBN", "; "},
                       {"", "<", "titel", ">"},
                       {"fett", "[", "", "]"},
                       {"", "", "Titel", ""},
                       {"", " ", "Typ", ""}});
    const CitationFields record =
        Record({{kRefType, "Buch"}, {kRefIsbn, "978-3-16-148410-0"}, {kRefTitle, "Quindles"}});
    EXPECT_EQ(FormatFullCitation(style, record, false), "Quindles");
    // With an empty format the RTF value still gets its own group, but no control word.
    EXPECT_EQ(FormatFullCitation(style, record, true), "{Quindles}");
}

TEST(FullCitation, TheRulesRunOneAfterTheOther) {
    CitationStyleTable style;
    // A single Titel row with no texts, so the output is the value after the clean-up rules alone.
    // Besides the pair of points, " ," loses its blank and ," loses its comma. The remaining
    // double blank becomes one, and ".." becomes ".". The ellipsis case above expects Wait... to
    // end in two points, which one left-to-right pass over ".." gives.
    test::SetTemplate(style, kBookTemplate, {{"", "", "Titel", ""}});
    // ". ." leaves two blanks for the later rule, which makes them one.
    EXPECT_EQ(FormatFullCitation(style, Record({{kRefTitle, "A. . B. , C,\"D\"  E..F"}}), false),
              "A. B., C\"D\" E.F");
}

TEST(FullCitation, RtfEscapesValuesAndTemplateTextsButNotItsOwnGroups) {
    CitationStyleTable style;
    test::SetTemplate(style, kBookTemplate,
                      {{"fett", "", "Titel", ". "}, {"unterstrichen", "{", "Ort", "}\\"}});
    const CitationFields record = Record({{kRefTitle, "a{b}\\c é"}, {kRefPlace, "Köln"}});
    EXPECT_EQ(FormatFullCitation(style, record, false), "a{b}\\c é. {Köln}\\");
    EXPECT_EQ(FormatFullCitation(style, record, true),
              "{\\b a\\{b\\}\\\\c \\u233\\'3f}. \\{{\\ul K\\'f6ln}\\}\\\\");
}

// Fills a five-row state table, reads row 2 back, and formats the current reference from the
// program state.
TEST(FullCitation, OfTheCurrentReference) {
    ProgramState state;
    state.AllocateTables(5);
    state.StyleTable = AuthorYearStyle();
    CitationFields stored = StyleSampleRecord();
    stored[kRefId] = std::string(1, '7');
    // Copies record indices 1 through kReferenceColumns into the same-numbered cells of row 2.
    for (int column = 1; column <= kReferenceColumns; ++column) {
        state.ReferenceTable.Cell(2, column) = stored[static_cast<size_t>(column)];
    }
    const CitationFields fields = CitationFieldsOfRow(state.ReferenceTable, 2);
    EXPECT_EQ(fields[kRefId], "7");
    EXPECT_EQ(fields[kRefPages], "488-500");

    state.CurrentReferenceRow = 2;
    // Row 2 holds the sample, so the plain citation of the current reference equals the style's
    // filled sample.
    EXPECT_EQ(FormatFullCitationPlain(state), FillStyleSample(state.StyleTable));
    // Row zero, a negative row, the never-filled row 3 and rows past the five allocated all give
    // an empty citation.
    for (const int row : {0, -1, 3, 7, 1000}) {
        state.CurrentReferenceRow = row;
        EXPECT_EQ(FormatFullCitationPlain(state), "") << row;
    }
}

}  // namespace
}  // namespace tq
