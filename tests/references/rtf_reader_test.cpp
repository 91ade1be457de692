// Our RTF documents read by a real RTF reader: every value comes back as it was written, and no
// value turns into a control word or ends a group early.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "references/citation_style_fixture.h"
#include "references/full_citation.h"
#include "references/style_preview.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/read_with_unrtf.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// An article whose authors hold non-ASCII letters and whose journal holds braces and the RTF words
// "\\par" and "\\b0" as plain text. The title comes from the caller.
CitationFields Awkward(const std::string& title) {
    CitationFields record;
    record[kRefType] = "Artikel";
    record[kRefAuthors] = "Łukasiewicz, Émile; Bäcker, Jörg";
    record[kRefTitle] = title;
    record[kRefJournal] = "Revue {d'économie} \\par \\b0 ß";
    record[kRefYear] = "1970";
    return record;
}

// The RTF form (true) goes between an opening and a closing line. unrtf must read it back as
// exactly the plain form (false), between two empty paragraphs.
TEST(RtfReader, AFullCitationComesBackWhole) {
    if (test::UnrtfMissing()) {
        GTEST_SKIP() << "unrtf is not installed (tools/setup installs it)";
    }
    test::TempFolder folder;
    const CitationStyleTable style = test::AuthorYearStyle();
    const CitationFields record = Awkward("Sets {A} \\ {B}} of ä, é, ł and 😀");
    WriteTextLines(
        folder.File("citation.rtf"),
        {"{\\rtf1\\ansi ", "\\par " + FormatFullCitation(style, record, true), "\\par }"});

    // The title's one backslash and the journal's "\\par" and "\\b0" make up the three backslashes
    // counted in raw below.
    std::string raw;
    const std::vector<std::string> paragraphs =
        test::ReadWithUnrtf(folder.File("citation.rtf"), folder, raw);
    const std::string plain = FormatFullCitation(style, record, false);
    EXPECT_EQ(plain,
              "Łukasiewicz, É. & Bäcker, J. (1970): Sets {A} \\ {B}} of ä, é, ł and 😀. In: Revue "
              "{d'économie} \\par \\b0 ß, ");
    EXPECT_EQ(paragraphs, (std::vector<std::string>{"", plain, ""}));
    // The only backslashes left are the three the values hold.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\\'), 3);
}

// Three rows share the awkward record but differ in Id and in titles with a lone brace or a
// trailing backslash. The preview must read back as each row's plain citation.
TEST(RtfReader, TheExactPreviewComesBackWhole) {
    if (test::UnrtfMissing()) {
        GTEST_SKIP() << "unrtf is not installed (tools/setup installs it)";
    }
    test::TempFolder folder;
    ProgramState state;
    state.AllocateTables(10);
    state.DataFolder = folder.Path();
    state.StyleTable = test::AuthorYearStyle();
    const std::vector<std::string> titles = {"{First}", "Second \\", "Third } 😀"};
    for (int row = 1; row <= 3; ++row) {
        const CitationFields record = Awkward(titles[static_cast<size_t>(row - 1)]);
        // Columns 2 to kReferenceColumns come from the record, and then the Id is set, so each
        // row's Id is its row number.
        for (int column = 2; column <= kReferenceColumns; ++column) {
            state.ReferenceTable.Cell(row, column) = record[static_cast<size_t>(column)];
        }
        state.ReferenceTable.Cell(row, kRefId) = std::to_string(row);
    }
    test::FakeSeams seams;
    const std::string path = WriteExactPreview(state, seams, kArticleTemplate);

    std::string raw;
    const std::vector<std::string> paragraphs = test::ReadWithUnrtf(path, folder, raw);
    std::vector<std::string> expected{""};
    // The expected order runs from row 3 down to row 1, between empty paragraphs.
    for (int row = 3; row >= 1; --row) {
        expected.push_back(FormatFullCitation(
            state.StyleTable, CitationFieldsOfRow(state.ReferenceTable, row), false));
    }
    expected.emplace_back();
    EXPECT_EQ(paragraphs, expected);
    // The title with a lone "}" and an emoji must come through.
    EXPECT_NE(expected[1].find("Third } 😀"), std::string::npos);
}

}  // namespace
}  // namespace tq
