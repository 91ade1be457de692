/*
 * Tests the exact preview of a citation style. `ExactPreviewLines` formats every reference's full
 * citation, caches it in the reference table, and returns RTF lines for the references whose type
 * belongs to the shown template tab. `WriteExactPreview` writes those lines to "appendix.rtf" in
 * the data folder and opens it through the seams. When the write fails, it pauses and tries once
 * more. `PreviewState` supplies one shared table of mostly articles with a few other types placed
 * between them.
 */
#include "references/style_preview.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "references/citation_style_fixture.h"
#include "references/full_citation.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

// Fills the id, type, authors and title of one row. The id is the row number as text.
void PutReference(ProgramState& state, int row, const std::string& type, const std::string& title) {
    state.ReferenceTable.Cell(row, kRefId) = std::to_string(row);
    state.ReferenceTable.Cell(row, kRefType) = type;
    state.ReferenceTable.Cell(row, kRefAuthors) = "Kestrin, Harald A.";
    state.ReferenceTable.Cell(row, kRefTitle) = title;
}

std::string Title(int row) {
    return "Quindles " + std::to_string(row);
}

// 60 articles in rows 1 to 71, every sixth row free; a book, an edited volume, an English
// article and a web page in between.
ProgramState PreviewState() {
    ProgramState state;
    state.AllocateTables(100);
    state.StyleTable = test::AuthorYearStyle();
    int used = 0;
    // Rows 1 to 72 that are not multiples of six get articles, which is 72 - 12 = 60. Rows 6, 12
    // and 18 and row 80 are then filled with other types, so the count is 60 + 4 = 64.
    for (int row = 1; row <= 72; ++row) {
        if (row % 6 != 0) {
            PutReference(state, row, "Artikel", Title(row));
            ++used;
        }
    }
    PutReference(state, 6, "Buch", "A Book");
    PutReference(state, 12, "Sammelband", "A Volume");
    PutReference(state, 18, "article", "An English Type");
    PutReference(state, 80, "Webseite", "A Page");
    state.ReferenceCount = used + 4;
    return state;
}

TEST(ExactPreview, CachesEveryCitationAndListsTheShownTypeFromTheTop) {
    ProgramState state = PreviewState();
    const std::vector<std::string> lines = ExactPreviewLines(state, kArticleTemplate);

    for (const int row : {1, 6, 12, 18, 71, 80}) {
        EXPECT_EQ(state.ReferenceTable.Cell(row, kRefFullCitation),
                  FormatFullCitation(state.StyleTable,
                                     CitationFieldsOfRow(state.ReferenceTable, row), true))
            << row;
    }
    // Row 80 is a web page outside the article block, and its citation is cached like the rest.
    // Row 60 was never filled and stays empty.
    EXPECT_EQ(state.ReferenceTable.Cell(80, kRefFullCitation),
              "{Kestrin, H.A.}. Online: {\\ul A Page}");
    EXPECT_EQ(state.ReferenceTable.Cell(60, kRefFullCitation), "");
    // Caching the citations does not count as an edit: no modified flag is set and no change is
    // counted.
    EXPECT_FALSE(state.ReferencesModified);
    EXPECT_EQ(state.ChangeCounter, 0);

    // 51 articles, from row 71 down; row 18's English type matches no tab.
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines.front(), "{\\rtf1\\ansi ");
    EXPECT_EQ(lines[1], "\\par {Kestrin, H.A.} {\\i Quindles 71}. ");
    EXPECT_EQ(lines[51], "\\par {Kestrin, H.A.} {\\i Quindles 11}. ");
    EXPECT_EQ(lines.back(), "\\par }");
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("English"), std::string::npos);
    }

    // The book tab lists the book but not the edited volume; no chapters, no entries.
    EXPECT_EQ(ExactPreviewLines(state, kBookTemplate),
              (std::vector<std::string>{"{\\rtf1\\ansi ", "\\par {Kestrin, H.A.} {\\i A Book}. ",
                                        "\\par }"}));
    EXPECT_EQ(ExactPreviewLines(state, kChapterTemplate),
              (std::vector<std::string>{"{\\rtf1\\ansi ", "\\par }"}));
    EXPECT_EQ(ExactPreviewLines(state, kWebPageTemplate).size(), 3u);
}

TEST(ExactPreview, WritesAppendixRtfAndOpensIt) {
    test::TempFolder folder;
    ProgramState state = PreviewState();
    state.DataFolder = folder.Path();
    test::FakeSeams seams;

    // The file is written into the data folder with CR LF after every line, and the path returned
    // is the one handed to the seams to open.
    const std::string path = WriteExactPreview(state, seams, kBookTemplate);
    EXPECT_EQ(path, folder.File("appendix.rtf"));
    EXPECT_EQ(ReadWholeFile(path),
              "{\\rtf1\\ansi \r\n\\par {Kestrin, H.A.} {\\i A Book}. \r\n\\par }\r\n");
    EXPECT_EQ(seams.opened, std::vector<std::string>{path});
    EXPECT_TRUE(seams.pauses.empty());
}

// A data folder that lets the write through only after the first slow-system pause.
class WritableAfterPause : public test::FakeSeams {
  public:
    std::optional<test::UnwritableFolder> readOnly;
    void Pause(int milliseconds) override {
        readOnly.reset();
        FakeSeams::Pause(milliseconds);
    }
};

TEST(ExactPreview, TriesOnceMoreAfterThePause) {
    test::TempFolder folder;
    ProgramState state = PreviewState();
    state.DataFolder = folder.Path();

    WritableAfterPause seams;
    seams.readOnly.emplace(folder.Path());
    // The first write fails against the read-only folder, the pause frees it, and the second
    // attempt succeeds.
    const std::string path = WriteExactPreview(state, seams, kWebPageTemplate);
    EXPECT_FALSE(seams.pauses.empty());
    EXPECT_EQ(ReadTextLines(path).size(), 3u);
    EXPECT_EQ(seams.opened, std::vector<std::string>{path});

    test::FakeSeams stuck;
    {
        const test::UnwritableFolder readOnly(folder.Path());
        // With plain seams the folder stays read-only through the pause, so the retry fails too.
        // The call throws, and nothing is opened.
        EXPECT_ANY_THROW(WriteExactPreview(state, stuck, kWebPageTemplate));
    }
    EXPECT_FALSE(stuck.pauses.empty());
    EXPECT_TRUE(stuck.opened.empty());
}

}  // namespace
}  // namespace tq
