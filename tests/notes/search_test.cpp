/*
 * Runs SearchResultList over notes and references put into a 40-row state and reads the hits back
 * from the result list as kind letter and key ("N3", "L5"). The cases cover case matching, term
 * overlap, exclusions by length and year bounds. They also cover pinned and starred items, unused
 * rows, short queries, the cells of listed rows, sorting and the caps on hits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "notes/list_records.h"
#include "notes/result_list.h"
#include "notes/search.h"
#include "notes/search_text.h"

namespace tq {
namespace {

using test::kLastRow;
using test::ListedItems;
using test::PutNote;
using test::PutReference;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// A query and the items it finds, as kind letter and key.
struct QueryCase {
    const char* query;
    // A multiset, so the order of hits does not count but a row listed twice would.
    std::multiset<std::string> found;
};

class SearchTest : public ::testing::Test {
  protected:
    void SetUp() override { state.AllocateTables(40); }

    void Note(int row, const std::string& title, const std::string& text,
              const std::string& stamp = "202401010000") {
        PutNote(state, row, {std::to_string(row), title, stamp, text});
    }
    // The author is always "Autor", so a reference is listed as "Autor (year) title". Fields go in
    // PutReference's order: key, year, stamp, annotation, author, title.
    void Reference(int row, const std::string& title, const std::string& year,
                   const std::string& annotation = "") {
        PutReference(state, row,
                     {std::to_string(row), year, "202401010000", annotation, "Autor", title});
    }

    // Kind and key ("N3", "L5") of every row the search filled, in no particular order.
    std::multiset<std::string> Found(std::string_view query, SearchListOptions options = {}) {
        state.SearchIndexCursor = 0;  // the records changed since the last search
        const int r = SearchResultList(state, query, options);
        std::multiset<std::string> found;
        for (const std::string& item : ListedItems(state, 0, kLastRow)) {
            if (!item.empty()) {
                found.insert(item);
            }
        }
        // SearchResultList returns one more than the rows it filled: a single hit gives 2.
        EXPECT_EQ(static_cast<int>(found.size()), r - 1) << query;
        return found;
    }

    ProgramState state;
};

// Capital letters are matched against the original half of the search text and lower-case terms
// against the lower-cased, cleaned half. So "ÄRGER" matches as written, "ärger" matches the lower
// half, and "Ärger" matches neither. Cleaning turns the hyphen into a blank, so
// "selbst-bestimmung" fails while "selbst_bestimmung", a blank after parsing, matches.
TEST_F(SearchTest, CapitalsFindOnlyTheirCaseAndLowerCaseFindsAnyCase) {
    Note(1, "Notiz", "Die Aufklärung, ihr ÄRGER und die Selbst-Bestimmung");
    Reference(1, "Die Aufklärung, ihr ÄRGER und die Selbst-Bestimmung", "2001");
    struct Case {
        const char* query;
        bool found;
    };
    const Case cases[] = {
        {"Aufklärung", true},
        {"aufklärung", true},
        {"AUFKLÄRUNG", false},
        {"ärger", true},
        {"Ärger", false},
        {"ÄRGER", true},
        {"bestimmung", true},
        {"Bestimmung", true},
        {"selbst_bestimmung", true},
        {"Selbst-Bestimmung", true},
        {"selbst-bestimmung", false},
        {"aufklärung ärger", true},
        {"aufklärung zorn", false},
    };
    for (const Case& c : cases) {
        const auto expected =
            c.found ? std::multiset<std::string>{"N1", "L1"} : std::multiset<std::string>{};
        EXPECT_EQ(Found(c.query), expected) << c.query;
    }
}

// Each distinct term is looked for once, and one inside a longer term not at all.
TEST_F(SearchTest, EveryTermCountsWhateverItsOrderAndOverlap) {
    // "Kan Ka Kan" finds both rows because every term is in both texts, but no row holds both
    // "Kanu" and "Kant".
    Note(1, "Notiz", "Kantate");
    Note(2, "Notiz", "Kanu");
    const QueryCase cases[] = {
        {"Kant Kan", {"N1"}}, {"Kan Kant", {"N1"}},  {"Kan Ka Kan", {"N1", "N2"}},
        {"Kanu Kant", {}},    {"tate Kant", {"N1"}}, {"Kanu Kanu Kanu Kanu Kant", {}},
    };
    for (const QueryCase& c : cases) {
        EXPECT_EQ(Found(c.query), c.found) << c.query;
    }
}

// The two-byte "-ab" drops reference L1 but not note N1; "-abc" drops both; the one-byte "-a"
// drops nothing.
TEST_F(SearchTest, ExclusionsCountForNotesFromThreeBytesAndForReferencesFromTwo) {
    Note(1, "Notiz", "Kant ab abc");
    Reference(1, "Kant ab abc", "2001");
    Note(2, "Notiz", "Kant");
    Reference(2, "Kant", "2001");
    const QueryCase cases[] = {
        {"Kant -a", {"N1", "L1", "N2", "L2"}},
        {"Kant -ab", {"N1", "N2", "L2"}},
        {"Kant -abc", {"N2", "L2"}},
        {"Kant -xyz -abc", {"N2", "L2"}},
        {"Kant x y -abc", {}},  // terms x and y are in no record
    };
    for (const QueryCase& c : cases) {
        EXPECT_EQ(Found(c.query), c.found) << c.query;
    }
}

// Bounds exclude the year itself, so ">2000" leaves only 2001. A bound that is not four bytes
// filters no year, but from two bytes on it already drops the notes.
TEST_F(SearchTest, YearBoundsAreStrictCountOnlyAtFourBytesAndSkipTheNotes) {
    Note(1, "Notiz", "Kant");
    Reference(1, "Kant", "1999");
    Reference(2, "Kant", "2000");
    Reference(3, "Kant", "2001");
    const QueryCase cases[] = {
        {"Kant", {"N1", "L1", "L2", "L3"}},
        {"Kant >2000", {"L3"}},
        {"Kant <2000", {"L1"}},
        {"Kant >1999 <2001", {"L2"}},
        {"Kant >20", {"L1", "L2", "L3"}},  // too short to filter, long enough to skip notes
        {"Kant >20000", {"L1", "L2", "L3"}},
        {"Kant >2", {"N1", "L1", "L2", "L3"}},  // one byte: notes searched
        {"Kant 2000 >2000", {"L3"}},            // the plain year word is no term
    };
    for (const QueryCase& c : cases) {
        EXPECT_EQ(Found(c.query), c.found) << c.query;
    }
}

// With no terms, only pinned references within the bound are listed: L2 lies outside it, L3 is not
// pinned, and the pinned note is skipped because notes are skipped under a bound.
TEST_F(SearchTest, ABoundAloneListsOnlyPinnedReferencesWithinIt) {
    Note(1, "Notiz", "#pin# 1990");
    Reference(1, "Gepinnt", "1995", "#pin#");
    Reference(2, "Gepinnt", "2005", "#pin#");
    Reference(3, "Frei", "1995");
    EXPECT_EQ(Found("<2001"), std::multiset<std::string>{"L1"});
}

TEST_F(SearchTest, HiddenNotesAreFound) {
    Note(1, "Notiz", "Kant #hide#");
    EXPECT_EQ(Found("Kant"), std::multiset<std::string>{"N1"});
}

// With onlyStarred, a #tag# counts in a note's text or a reference's annotation but not in a
// title, and pinned rows are listed without one. Without the option all six hits come.
TEST_F(SearchTest, OnlyStarredLooksAtTheTextAndTakesPinnedItemsAnyway) {
    Note(1, "Notiz", "Kant #tag#");
    Note(2, "Notiz #tag#", "Kant");
    Note(3, "Notiz", "Kant #pin#");
    Reference(1, "Kant", "2001", "#tag#");
    Reference(2, "Kant #tag#", "2001");
    Reference(3, "Kant", "2001", "#pin#");
    EXPECT_EQ(Found("Kant", {.onlyStarred = true}),
              (std::multiset<std::string>{"N1", "N3", "L1", "L3"}));
    EXPECT_EQ(Found("Kant").size(), 6U);
}

TEST_F(SearchTest, RowsNotInUseAreNeverHits) {
    Note(1, "Notiz", "Kant #pin#");
    Reference(1, "Kant", "2001", "#pin#");
    Found("Kant");
    // Deleted after their search texts were built; the search builds no new ones.
    state.NoteTable.Cell(1, kNoteNumber).clear();
    state.ReferenceTable.Cell(1, kRefId).clear();
    // With the cursor at the capacity no search text is built again, so the old texts would still
    // hold "Kant"; the result 1 means no row was filled.
    state.SearchIndexCursor = state.TableCapacity;
    EXPECT_EQ(SearchResultList(state, "Kant", {}), 1);
    EXPECT_THAT(Found("Kant"), IsEmpty());
}

TEST_F(SearchTest, ShortQueriesChangeNothing) {
    Note(1, "Notiz", "K");
    state.ResultList.Cell(3, kListKind) = "N";
    state.LastSearchQuery = "vorher";
    // Queries of at most one byte return 0 and leave the cursor, the remembered query, old list
    // rows and the search texts as they were.
    for (const char* query : {"", "K"}) {
        EXPECT_EQ(SearchResultList(state, query, {}), 0);
        EXPECT_EQ(state.SearchIndexCursor, 0);
        EXPECT_EQ(state.LastSearchQuery, "vorher");
        EXPECT_EQ(state.ResultList.Cell(3, kListKind), "N");
        EXPECT_EQ(state.NoteTable.Cell(1, kNoteSearchText), "");
    }
}

TEST_F(SearchTest, IndexesEverythingAndRemembersTheQuery) {
    Note(40, "Notiz", "Kant");
    state.ResultList.Cell(1000, kListKind) = "N";
    // Row 40, the capacity, is indexed and found, and the old list row 1000 is cleared.
    EXPECT_EQ(SearchResultList(state, "Kant", {}), 2);
    EXPECT_EQ(state.SearchIndexCursor, 40);
    EXPECT_EQ(state.LastSearchQuery, "Kant");
    EXPECT_EQ(state.ResultList.Cell(1000, kListKind), "");
    EXPECT_THAT(ListedItems(state, 0, 1), ElementsAre("N40", ""));
}

TEST_F(SearchTest, FillsRowsAsTheListDrawsThem) {
    // The cuts fall inside an "ä" and must not split it.
    const std::string noteText = "#tag# Kant " + std::string(9988, 'x') + "ä";
    const std::string annotation = "Kant " + std::string(994, 'y') + "ä";
    Note(3, "Titel", noteText, "202301020304");
    PutReference(state, 5, {"17", "1999", "202201020304", annotation, "Autor", "Titel"});
    // Note 7 holds no "Kant" yet is listed in row 0, because it is pinned.
    Note(7, "Gepinnt", "#pin#", "202001010101");
    SearchResultList(state, "Kant", {});

    // Sorted by time: pinned first, the empty row last.
    const RecordRow& pinned = state.ResultList.Row(0);
    EXPECT_EQ(pinned[kListKind], "N");
    EXPECT_EQ(pinned[kListSortKey], "999");
    const RecordRow& note = state.ResultList.Row(1);
    const RecordRow expectedNote = {
        "*", "", "N", "3", "3", "Titel", noteText.substr(0, 9999), "202301020304", "", ""};
    EXPECT_EQ(note, expectedNote);
    const RecordRow& reference = state.ResultList.Row(2);
    const RecordRow expectedReference = {
        "", "", "L", "17", "5", "Autor (1999) Titel", annotation.substr(0, 999), "202201020304",
        "", ""};
    EXPECT_EQ(reference, expectedReference);
    EXPECT_FALSE(ResultRowInUse(state, 3));
}

TEST_F(SearchTest, SortsByTitleWhenAlphabetical) {
    Note(1, "beta", "Kant", "202401010000");
    Note(2, "Alpha", "Kant", "202001010000");
    Reference(1, "Kant", "2001");  // "Autor (2001) Kant"
    SearchResultList(state, "Kant", {.alphabetical = true});
    // Alphabetical order runs "Alpha", "Autor (2001) Kant", "beta"; by time, the 2020 note comes
    // last.
    EXPECT_THAT(ListedItems(state, 0, 3), ElementsAre("N2", "L1", "N1", ""));
    SearchResultList(state, "Kant", {});
    EXPECT_THAT(ListedItems(state, 0, 3), ElementsAre("N1", "L1", "N2", ""));
}

class SearchCapsTest : public SearchTest {
  protected:
    void SetUp() override { state.AllocateTables(1200); }
};

TEST_F(SearchCapsTest, PinnedItemsAreTakenPastTheCaps) {
    for (int row = 1; row <= 300; ++row) {
        Note(row, "Notiz", row <= 2 ? "Kant #pin#" : "Kant");
    }
    for (int row = 1; row <= 600; ++row) {
        Reference(row, "Kant", "2001", row <= 2 ? "#pin#" : "");
    }
    const int r = SearchResultList(state, "Kant", {});

    // 249 notes from the highest rows, the pinned ones at the bottom; references until row 499,
    // then only the pinned ones.
    std::multiset<std::string> expected;
    // Notes are scanned from the highest row down: 249 fill list rows 1 to 249, and the pinned N2
    // and N1 follow past the cap. References then fill up to list row 499, 248 of them, before
    // only the two pinned ones are added, so r is 1 + 501.
    for (int row = 300; row > 300 - 249; --row) {
        expected.insert('N' + std::to_string(row));
    }
    expected.insert({"N2", "N1"});
    for (int row = 600; row > 600 - (499 - 251); --row) {
        expected.insert('L' + std::to_string(row));
    }
    expected.insert({"L2", "L1"});
    EXPECT_EQ(r, 1 + static_cast<int>(expected.size()));
    const auto listed = ListedItems(state, 1, r - 1);
    EXPECT_THAT(listed, UnorderedElementsAreArray(expected));
    // Too many hits to sort: scan order, row 0 still empty.
    EXPECT_EQ(state.ResultList.Cell(0, kListKind), "");
    EXPECT_THAT(ListedItems(state, 1, 2), ElementsAre("N300", "N299"));
}

TEST_F(SearchCapsTest, NoRowPastTheLastIsWritten) {
    for (int row = 1; row <= 1100; ++row) {
        Note(row, "Notiz", "#pin#");
        Reference(row, "Kant", "2001", "#pin#");
    }
    // 2200 pinned items exceed the list: the return value stops at kResultListRows and the table
    // gains no row.
    EXPECT_EQ(SearchResultList(state, "Kant", {}), kResultListRows);
    EXPECT_EQ(state.ResultList.RowCount(), kResultListRows);
    EXPECT_EQ(state.ResultList.Cell(kLastRow, kListKey), "101");
    EXPECT_EQ(state.ResultList.Cell(0, kListKind), "");
}

}  // namespace
}  // namespace tq
