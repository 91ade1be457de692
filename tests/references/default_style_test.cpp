/*
 * Checks the style file shipped for new users. Its bytes must be exactly 200 lines of UTF-8 that
 * LoadCitationStyle and SaveCitationStyle carry through unchanged. Its templates may only name
 * fields and formats the program knows, and its options must be values the style page offers. Each
 * test loads the file afresh into an empty CitationStyleTable.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <set>
#include <string>

#include "references/style_file.h"
#include "storage/text_file.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace tq {
namespace {

// The style that the install puts beside the program for a new user.
const std::string kDefaultStyle = std::string(TQ_RESOURCE_DIR) + "tqstyles/AER.tqstyle";

TEST(DefaultStyle, IsAWholeStyleFileInTheWritersForm) {
    const std::string bytes = ReadWholeFile(kDefaultStyle);
    EXPECT_EQ(SplitLines(bytes).size(), 200u);
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
    // QString::fromUtf8 replaces invalid byte sequences, so the round trip returns the same bytes
    // only for valid UTF-8.
    EXPECT_EQ(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString(),
              bytes)
        << "valid UTF-8";

    CitationStyleTable style;
    LoadCitationStyle(style, kDefaultStyle);
    test::TempFolder folder;
    // Saving what was loaded into a temporary folder and comparing the bytes shows that the file
    // holds nothing the loader drops or the writer would write differently.
    SaveCitationStyle(style, folder.File("AER.tqstyle"));
    EXPECT_EQ(ReadWholeFile(folder.File("AER.tqstyle")), bytes)
        << "CR LF after every line, as the program itself writes it";
}

TEST(DefaultStyle, TemplatesNameOnlyKnownFieldsAndFormats) {
    CitationStyleTable style;
    LoadCitationStyle(style, kDefaultStyle);
    const std::set<std::string> fields = {"",           "Autor",       "Jahr",        "Titel",
                                          "Untertitel", "Zeitschrift", "Band",        "Datum",
                                          "Nummer",     "Seiten",      "Herausgeber", "Sammelband",
                                          "Verlag",     "Ort",         "Auflage"};
    const std::set<std::string> formats = {"", "fett", "kursiv", "unterstrichen"};

    // Pages and rows count from 1. An empty field marks an unused row and is allowed, but it is
    // left out of the order check below.
    for (int page = 1; page <= kTemplatePages; ++page) {
        std::vector<std::string> used;
        for (int row = 1; row <= kStyleRows; ++row) {
            const std::string& field = style.Cell(page, kTemplateField, row);
            EXPECT_TRUE(fields.contains(field)) << "page " << page << ", row " << row;
            EXPECT_TRUE(formats.contains(style.Cell(page, kTemplateFormat, row)))
                << "page " << page << ", row " << row;
            if (!field.empty()) {
                used.push_back(field);
            }
        }
        // Every entry begins with its authors, then the year, then the title.
        ASSERT_GE(used.size(), 3u) << "page " << page;
        EXPECT_EQ(std::vector<std::string>(used.begin(), used.begin() + 3),
                  (std::vector<std::string>{"Autor", "Jahr", "Titel"}))
            << "page " << page;
    }
    // Returns true as soon as any row of the page names the field.
    const auto pageUses = [&style](int page, const std::string& field) {
        for (int row = 1; row <= kStyleRows; ++row) {
            if (style.Cell(page, kTemplateField, row) == field) {
                return true;
            }
        }
        return false;
    };
    // Each page must carry the field that marks its kind of source.
    EXPECT_TRUE(pageUses(kBookTemplate, "Verlag"));
    EXPECT_TRUE(pageUses(kArticleTemplate, "Zeitschrift"));
    EXPECT_TRUE(pageUses(kChapterTemplate, "Sammelband"));
    EXPECT_TRUE(pageUses(kWebPageTemplate, "Datum"));
}

TEST(DefaultStyle, OptionsAreOnesTheStylePageOffers) {
    CitationStyleTable style;
    LoadCitationStyle(style, kDefaultStyle);
    const std::set<std::string> marks = {"Kestrin 1970", "Kestrin (1970)", "(Kestrin 1970)", "[1]"};
    const std::set<std::string> patterns = {
        "Kestrin, Harald A.", "Kestrin, H. A.", "Kestrin, H.A.", "Kestrin, HA", "Kestrin HA",
        "Harald A. Kestrin",  "H. A. Kestrin",  "H.A. Kestrin",  "HA Kestrin",  "Kestrin Harald A"};
    const std::set<std::string> flags = {"true", "false"};

    // The mark type and both name patterns must be exactly one of the offered choices, because a
    // pattern is compared as exact text. The flags are checked the same way, since only the exact
    // text "true" sets one.
    EXPECT_TRUE(marks.contains(style.Option(kQuellenHinweisTyp)));
    EXPECT_TRUE(patterns.contains(style.Option(kNamensFormat)));
    EXPECT_TRUE(patterns.contains(style.Option(kHerausgeberformat)));
    EXPECT_TRUE(flags.contains(style.Option(kLetztenNamenUmdrehen)));
    EXPECT_TRUE(flags.contains(style.Option(kAnhangAlleAutoren)));
    // Separators and the et-al text may be any text, but not empty.
    EXPECT_FALSE(style.Option(kNamensTrennzeichen).empty());
    EXPECT_FALSE(style.Option(kLetztNamensTrennzeichen).empty());
    EXPECT_FALSE(style.Option(kEtal).empty());
}

}  // namespace
}  // namespace tq
