/*
 * Tests of the reference view helpers on tables filled by PutNote and PutReference. They cover the
 * cite key and heading of a row, and cutting a heading down to a pixel width. They also cover
 * collecting the notes and references that link to an Id into BacklinkTable, and the caption built
 * from the edit-session count and a date. Backlink entries are read from index 1, and an empty
 * entry follows the last hit.
 */
#include "references/reference_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/list_records.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;
using ::testing::ElementsAre;

// Entries 1 to count of BacklinkTable; entry 0 is not read.
std::vector<std::string> Links(const ProgramState& state, int count) {
    std::vector<std::string> links;
    for (int entry = 1; entry <= count; ++entry) {
        links.push_back(state.BacklinkTable.at(static_cast<size_t>(entry)).link);
    }
    return links;
}

// Blanks leave the label only in the cite key: "van der Berg", year 1999 and Id 31 give
// "vanderBerg1999-31", while the heading keeps them.
TEST(ReferenceView, CiteKeyDropsEveryBlank) {
    ProgramState state;
    state.AllocateTables(5);
    PutReference(state, 2, {.id = "31", .year = "1999", .label = "van der Berg", .title = "T"});
    EXPECT_EQ(MakeCiteKey(state.ReferenceTable, 2), "\\cite{vanderBerg1999-31}");
    EXPECT_EQ(ReferenceHeading(state.ReferenceTable, 2), "van der Berg (1999) T");
}

// Each byte takes fontSize - 3 pixels, 9 at size 12. Whole words are dropped from the end, and
// "..." is added, until the heading fits. At 179 the 17-byte "Kestrin (1999)..." takes 153 pixels.
// At 152 only "Kestrin..." is left, and that first word stays however narrow the width. A single
// word is kept whole, without "...".
TEST(ReferenceView, FittedHeadingDropsWordsUntilItFits) {
    struct Case {
        const char* heading;
        int fontSize;
        int width;
        const char* fitted;
    };
    // 20 bytes at (12 - 3) per byte take 180 pixels.
    const Case cases[] = {
        {"Kestrin (1999) Titel", 12, 180, "Kestrin (1999) Titel"},
        {"Kestrin (1999) Titel", 12, 179, "Kestrin (1999)..."},
        {"Kestrin (1999) Titel", 12, 153, "Kestrin (1999)..."},
        {"Kestrin (1999) Titel", 12, 152, "Kestrin..."},
        {"Kestrin (1999) Titel", 12, 1, "Kestrin..."},
        {"Einwort", 12, 1, "Einwort"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedHeading(c.heading, c.fontSize, c.width), c.fitted)
            << c.heading << " at " << c.width;
    }
}

class ReferenceBacklinks : public ::testing::Test {
  protected:
    void SetUp() override { state.AllocateTables(300); }
    ProgramState state;
};

TEST_F(ReferenceBacklinks, ListsOnlyTheLinkFormsOfThisId) {
    PutNote(state, 1, {.number = "5", .title = "Unterstrich", .text = "siehe ref://12_Kestrin"});
    PutNote(state, 2, {.number = "6", .title = "Blank", .text = "siehe ref://12 dort"});
    PutNote(state, 3, {.number = "7", .title = "Am Ende", .text = "siehe ref://12"});
    PutNote(state, 4, {.number = "8", .title = "Raute", .text = "ref://1#x ref://12-a"});
    PutReference(state, 1,
                 {.id = "12", .year = "1999", .annotation = "ich ref://12#", .label = "K"});
    PutReference(state, 2, {.id = "13", .annotation = "ref://12 blank", .label = "B"});
    PutReference(state, 3, {.id = "14", .annotation = "ref://12", .label = "E"});
    PutReference(state, 4,
                 {.id = "15", .year = "2001", .annotation = "x ref://12-#", .label = "M"});

    EXPECT_EQ(CollectReferenceBacklinks(state, "12"), 5);
    EXPECT_THAT(Links(state, 6),
                ElementsAre("note://5 Unterstrich", "note://6 Blank", "note://8 Raute",
                            "ref://12 K (1999) Titel", "ref://15 M (2001) Titel", ""));

    // "ref://12_" holds "ref://1" but none of its link forms; note 8 links to 1 with "#".
    EXPECT_EQ(CollectReferenceBacklinks(state, "1"), 1);
    EXPECT_THAT(Links(state, 2), ElementsAre("note://8 Raute", ""));
}

// Notes come before references, and notes come in row order: row 2 before row 7, although row 2's
// stamp is later. A reference without a year shows "()".
TEST_F(ReferenceBacklinks, NotesComeFirstAndInRowOrder) {
    PutReference(state, 1, {.id = "3", .annotation = "ref://9_", .label = "R"});
    PutNote(state, 7,
            {.number = "2", .title = "Spaet", .stamp = "200001010000", .text = "ref://9_"});
    PutNote(state, 2,
            {.number = "1", .title = "Frueh", .stamp = "209901010000", .text = "ref://9_"});
    EXPECT_EQ(CollectReferenceBacklinks(state, "9"), 3);
    EXPECT_THAT(Links(state, 3),
                ElementsAre("note://1 Frueh", "note://2 Spaet", "ref://3 R () Titel"));
}

// The table grows past its usual size to hold all 150 hits in row order, so entry 150 is row 150's
// note.
TEST_F(ReferenceBacklinks, MoreThanTheUsualHundredAreAllListed) {
    for (int row = 1; row <= 150; ++row) {
        PutNote(state, row, {.number = std::to_string(row), .title = "N", .text = "ref://4_"});
    }
    EXPECT_EQ(CollectReferenceBacklinks(state, "4"), 150);
    ASSERT_GE(state.BacklinkTable.size(), 151U);
    EXPECT_EQ(state.BacklinkTable[150].link, "note://150 N");

    // The next reference starts from a clean table of the usual size.
    EXPECT_EQ(CollectReferenceBacklinks(state, "77"), 0);
    // A collection with no hits shrinks the table back to kBacklinkEntries + 1 entries and leaves
    // entry 1 empty.
    EXPECT_EQ(state.BacklinkTable.size(), static_cast<size_t>(kBacklinkEntries) + 1);
    EXPECT_EQ(state.BacklinkTable[1].link, "");
}

// The count shows only at a width of 471 or more, and here only for 7 and 1234. "1" shows none,
// and "12345" or an empty count is written back as "1" and shows none. The modified flag stays
// false even when the count is rewritten.
TEST(ReferenceView, CreatedCaptionShowsTheCountOnlyInAWideEditor) {
    struct Case {
        const char* count;
        int width;
        const char* caption;
        const char* countAfter;
    };
    const Case cases[] = {
        {"7", 471, "7 Bearbeitungen seit 01.02.2020", "7"},
        {"7", 470, "01.02.2020", "7"},
        {"1", 900, "01.02.2020", "1"},
        {"1234", 900, "1234 Bearbeitungen seit 01.02.2020", "1234"},
        {"12345", 900, "01.02.2020", "1"},
        {"", 900, "01.02.2020", "1"},
    };
    for (const Case& c : cases) {
        ProgramState state;
        state.AllocateTables(3);
        PutReference(state, 1, {.id = "1"});
        state.ReferenceTable.Cell(1, kRefEditSessions) = c.count;
        EXPECT_EQ(ReferenceCreatedCaption(state.ReferenceTable, 1, "01.02.2020", c.width),
                  c.caption)
            << c.count << " at " << c.width;
        EXPECT_EQ(state.ReferenceTable.Cell(1, kRefEditSessions), c.countAfter);
        EXPECT_FALSE(state.ReferencesModified);
    }
}

}  // namespace
}  // namespace tq
