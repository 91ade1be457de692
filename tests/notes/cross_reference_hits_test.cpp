/*
 * Tests the cross-reference hit tables built from the note and reference tables. A typed query
 * becomes a lowercased leading part and last word, which a search looks for in each row, while the
 * recent selection compares change stamps with ProgramState::RecentThreshold. Both walk rows from
 * the highest down, give a row's note before its reference, skip rows whose key is empty, and
 * close the table with one empty hit. Other cases turn hits into shown titles, sort orders, link
 * and node text, and a dialog height.
 */
#include "notes/cross_reference_hits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "notes/list_records.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The closing empty hit contributes an empty title, so each expected list ends in "" where the
// table ends.
std::vector<std::string> Titles(const CrossReferenceHitTable& hits) {
    std::vector<std::string> titles;
    for (const CrossReferenceHit& hit : hits) {
        titles.push_back(hit.title);
    }
    return titles;
}

class CrossReferenceHitsTest : public ::testing::Test {
  protected:
    // Twenty rows hold every fixture row used here, and the threshold sits at the start of 2026,
    // so the stamps in the tests fall on one side of it or the other.
    void SetUp() override {
        state.AllocateTables(20);
        state.RecentThreshold = "202601010000";
    }

    ProgramState state;
};

// The part before the last space is the leading text and the last word follows; a single word
// fills both. Only the leading part needs two bytes: "neue m" passes with a one-byte last word, "a
// medien" fails. Lowercasing also covers "Ä".
TEST(CrossReferenceQueryTest, SplitsBeforeTheLastWordAndNeedsTwoBytes) {
    struct Case {
        const char* typed;
        std::optional<std::pair<std::string, std::string>> pieces;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"a", std::nullopt},
        {"ab", std::pair{"ab", "ab"}},
        {"AB", std::pair{"ab", "ab"}},
        {"neue m", std::pair{"neue", "m"}},
        {"Neue Medien Theorie", std::pair{"neue medien", "theorie"}},
        // The part before the last word is too short.
        {"a medien", std::nullopt},
        {"Ärger", std::pair{"ärger", "ärger"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<CrossReferenceQuery> query = SplitCrossReferenceQuery(c.typed);
        ASSERT_EQ(query.has_value(), c.pieces.has_value());
        if (query) {
            EXPECT_EQ(query->leading, c.pieces->first);
            EXPECT_EQ(query->last, c.pieces->second);
        }
    }
}

TEST_F(CrossReferenceHitsTest, SearchNeedsTheLeadingTextWholeAndTheLastWord) {
    PutNote(state, 1, {"1", "Neue Medien und Theorie", "202602010000"});
    PutNote(state, 2, {"2", "Neue Theorie der Medien", "202602020000"});
    PutNote(state, 3, {"3", "Alte Medien", "202602030000"});
    // Reference 4 is found only through its "neue medien" text, since its shown title "Kunz (2001)
    // Mehr" holds no "neue".
    PutReference(state, 4, {"4", "2001", "202602040000", "neue medien", "Kunz", "Mehr"});
    PutReference(state, 5, {"5", "2002", "202602050000", "", "Lang", "Nichts"});

    const auto titles = [this](const char* typed) {
        return Titles(SearchCrossReferenceHits(state, *SplitCrossReferenceQuery(typed)));
    };
    // Highest rows first, a note before the reference of its row; the empty row closes.
    EXPECT_THAT(titles("neue m"), ElementsAre("Kunz (2001) Mehr", "Neue Theorie der Medien",
                                              "Neue Medien und Theorie", ""));
    // The leading text must occur in one piece: note 2 holds both words apart, and reference 4 has
    // "neue medien" but no "theorie".
    EXPECT_THAT(titles("neue medien theorie"), ElementsAre("Neue Medien und Theorie", ""));
    EXPECT_THAT(titles("MEDIEN"),
                ElementsAre("Kunz (2001) Mehr", "Alte Medien", "Neue Theorie der Medien",
                            "Neue Medien und Theorie", ""));
    EXPECT_THAT(titles("zz"), ElementsAre(""));
}

TEST_F(CrossReferenceHitsTest, FreeRowsAreNeverHits) {
    // What a deleted record leaves behind: everything but its key.
    PutNote(state, 6, {"6", "Gelöschte Notiz ab", "202603010000", "ab"});
    PutReference(state, 7, {"7", "2003", "202603010000", "ab", "Weg", "Abgang"});
    const struct {
        const char* name;
        std::function<CrossReferenceHitTable()> fill;
    } fills[] = {
        {"recent", [this] { return RecentCrossReferenceHits(state); }},
        {"search",
         [this] {
             return SearchCrossReferenceHits(state, {"ab", "ab"});
         }},
    };
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.name);
        // Three hits: the note and reference of the deleted rows plus the closing empty hit.
        EXPECT_EQ(fill.fill().size(), 3U);
    }
    state.NoteTable.Cell(6, kNoteNumber).clear();
    state.ReferenceTable.Cell(7, kRefId).clear();
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.name);
        EXPECT_THAT(Titles(fill.fill()), ElementsAre(""));
    }
}

TEST_F(CrossReferenceHitsTest, RecentItemsAreThoseChangedAfterTheThreshold) {
    PutNote(state, 1, {"1", "alt", "202512312359"});
    PutNote(state, 2, {"2", "neu", "202601010001"});
    PutReference(state, 2, {"9", "1999", "202601020000", "", "Ott", "Buch"});
    // A stamp equal to the threshold is not recent; only strictly later ones count, and row 1's
    // 2025 stamp falls before it.
    PutReference(state, 3, {"3", "1999", "202601010000", "", "Alt", "Gleich"});
    const CrossReferenceHitTable hits = RecentCrossReferenceHits(state);
    ASSERT_EQ(hits.size(), 3U);
    EXPECT_EQ(hits[0].kind, 'N');
    EXPECT_EQ(hits[0].key, "2");
    EXPECT_EQ(hits[1].kind, 'L');
    EXPECT_EQ(hits[1].key, "9");
    EXPECT_EQ(hits[1].title, "Ott (1999) Buch");
    EXPECT_EQ(hits[1].changed, "202601020000");
    EXPECT_TRUE(hits[2].IsEmpty());
}

TEST_F(CrossReferenceHitsTest, AtMostAThousandHitsFromTheHighestRowsDown) {
    state.AllocateTables(600);
    // A threshold of "0" makes every stamp recent, so recent and search select the same 1200
    // items.
    state.RecentThreshold = "0";
    for (int row = 1; row <= 600; ++row) {
        PutNote(state, row, {std::to_string(row), "n", "202601010101", "ab"});
        PutReference(state, row, {std::to_string(row), "2000", "202601010101", "ab"});
    }
    for (const CrossReferenceHitTable& hits :
         {RecentCrossReferenceHits(state), SearchCrossReferenceHits(state, {"ab", "ab"})}) {
        // 600 rows with two items each would give 1200; the cap keeps 1000 plus the empty hit.
        // Rows 600 down to 101 are 500 rows, so indices 998 and 999 are row 101's note and
        // reference.
        ASSERT_EQ(hits.size(), 1001U);
        // Rows 600 down to 101 give both their items.
        EXPECT_EQ(hits[998].key, "101");
        EXPECT_EQ(hits[998].kind, 'N');
        EXPECT_EQ(hits[999].kind, 'L');
        EXPECT_TRUE(hits[1000].IsEmpty());
    }
}

TEST_F(CrossReferenceHitsTest, LongReferenceTitlesLoseTheirLastWord) {
    struct Case {
        std::string label;
        std::string title;
        std::string shown;
    };
    // "Kunz (2001) " is 12 bytes.
    const std::string fits(47, 'x');
    const std::string exact = std::string(40, 'x') + " letzte";  // 12 + 47 = 59 bytes
    // Traced together, the cases show that a shown title of 60 bytes or more is cut to 60 bytes,
    // backed off to a whole character, and then loses its last space and everything after it.
    // Below 60 bytes it stays whole. With no space left, only the half character goes.
    const Case cases[] = {
        {"Kunz", fits, "Kunz (2001) " + fits},
        {"Kunz", exact, "Kunz (2001) " + exact},
        // Exactly 60 bytes: the last word goes although nothing was cut off.
        {"Kunz", exact + "x", "Kunz (2001) " + std::string(40, 'x')},
        {"Kunz", std::string(40, 'x') + " abgeschnitten", "Kunz (2001) " + std::string(40, 'x')},
        // A cut inside "ü" takes its word, and no more.
        {"Kunz", std::string(46, 'x') + " ü", "Kunz (2001) " + std::string(46, 'x')},
        // A label that fills the cut alone has no word to lose, but no half character either.
        {std::string(59, 'x') + "ü", "T", std::string(59, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        PutReference(state, 1, {"1", "2001", "202601010101", "", c.label, c.title});
        // The flag selects the reference table. Row 1 is rewritten each round, so each case reads
        // only its own title.
        EXPECT_EQ(CrossReferenceHitTitle(state, true, 1), c.shown);
    }
    // Note titles are shown whole.
    PutNote(state, 1, {"1", std::string(70, 'n') + " Ende", "202601010101"});
    EXPECT_EQ(CrossReferenceHitTitle(state, false, 1), std::string(70, 'n') + " Ende");
}

TEST(CrossReferenceSortTest, NewestFirstOrByTitleWithTheEmptyRowFirst) {
    const CrossReferenceHitTable filled = {
        {"beta", 'N', "1", "202601010003"},
        {"Alpha", 'L', "2", "202601010001"},
        {"alpha", 'N', "3", "202601010004"},
        {"Zeta", 'N', "4", "202601010002"},
        {"", 0, "", ""},
    };
    // The hits are compared with and without their stamp order, so the copy leaves filled intact
    // for the title sort.
    CrossReferenceHitTable hits = filled;
    // Time order is newest stamp first, and the empty hit with its empty stamp ends up last.
    SortCrossReferenceHits(hits, CrossReferenceOrder::kTime);
    EXPECT_THAT(Titles(hits), ElementsAre("alpha", "beta", "Zeta", "Alpha", ""));
    EXPECT_EQ(FirstTitledHit(hits), 0);

    hits = filled;
    SortCrossReferenceHits(hits, CrossReferenceOrder::kTitle);
    // Byte-wise: capitals before small letters.
    EXPECT_THAT(Titles(hits), ElementsAre("", "Alpha", "Zeta", "alpha", "beta"));
    EXPECT_EQ(hits[1].key, "2");
    // With the empty hit sorted to the front, the first titled hit is at index 1, not 0.
    EXPECT_EQ(FirstTitledHit(hits), 1);

    // The stamps are all distinct, so time order is the same whatever order the hits had before.
    SortCrossReferenceHits(hits, CrossReferenceOrder::kTime);
    EXPECT_THAT(Titles(hits), ElementsAre("alpha", "beta", "Zeta", "Alpha", ""));
}

TEST(CrossReferenceTextTest, LinksAndNodesOfEachKind) {
    const CrossReferenceHit note{"Erste Ideen", 'N', "12", "202601010101"};
    const CrossReferenceHit reference{"Kunz (2001) Neue Medien", 'L', "345", "202601010101"};
    const CrossReferenceHit empty;
    // Spaces in the title become underscores, the prefix depends on the kind, and one space stands
    // on each side.
    EXPECT_EQ(CrossReferenceLink(note), " note://12_Erste_Ideen ");
    EXPECT_EQ(CrossReferenceLink(reference), " ref://345_Kunz_(2001)_Neue_Medien ");
    EXPECT_EQ(CrossReferenceLink(empty), "  ");
    const std::string gap(108, ' ');
    // The title is followed by 108 spaces and then "(#" and the number for a note, or "(LI" and
    // the id for a reference.
    EXPECT_EQ(CrossReferenceNodeText(note), "Erste Ideen" + gap + "(#12");
    EXPECT_EQ(CrossReferenceNodeText(reference), "Kunz (2001) Neue Medien" + gap + "(LI345");
    EXPECT_EQ(CrossReferenceNodeText(empty), "");
}

TEST(CrossReferenceDialogHeightTest, FewLinesOrDownToTheMainWindowsBottom) {
    // 13 hits and the empty line.
    EXPECT_EQ(CrossReferenceDialogHeight(14, 100, 900, 380), 590);
    EXPECT_EQ(CrossReferenceDialogHeight(14, 100, 590, 380), std::nullopt);
    // With fifteen lines the height reaches down from the window figures: 100 + 900 - 50 - 380 =
    // 570.
    EXPECT_EQ(CrossReferenceDialogHeight(15, 100, 900, 380), 100 + 900 - 50 - 380);
    EXPECT_EQ(CrossReferenceDialogHeight(1, 0, 300, 50), 200);
}

}  // namespace
}  // namespace tq
