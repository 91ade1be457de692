/*
 * Tests how ListRecentItems builds the recent list from the note and reference tables. The list
 * starts with pinned items, then holds the records changed at or after a threshold, and older
 * references fill it up to a cap. The fixture fills the tables with numbered, stamped rows and
 * reads back the result list's kind and table-row columns. Other tests check that a threshold
 * derived from at least 500 records stays, and that markers are found when the folder is scanned
 * in parts. They also check when a ReadRecentItems result still holds, and the layout, excerpt cut
 * and ordering of result rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "notes/list_records.h"
#include "notes/recent_items_read.h"
#include "notes/result_list.h"
#include "notes/search_text.h"
#include "storage/record_accessors.h"

namespace tq {
namespace {

using test::ListedItems;
using test::PutNote;
using test::PutReference;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

// A stamp that grows with i; its last two digits are not "00", so a cut to the hour shows.
std::string Stamp(const std::string& year, int i) {
    // Stamp("2025", 430) is "2025" followed by "00043007", twelve characters in all; i must stay
    // at most 999999 so the digits fit in eight places.
    const std::string digits = std::to_string(i * 100 + 7);
    return year + std::string(8 - digits.size(), '0') + digits;
}

// Each test starts from a freshly sized ProgramState, and tests needing more rows resize it
// themselves before filling.
class RecentItemsTest : public ::testing::Test {
  protected:
    void SetUp() override { state.AllocateTables(40); }

    // Notes numbered like their rows first..last, titled and stamped in row order.
    void PutNotes(int first, int last, const std::string& year, const std::string& text = "") {
        // Row r gets key r and stamp Stamp(year, r), so a higher row is always newer within one
        // call.
        for (int row = first; row <= last; ++row) {
            PutNote(state, row,
                    {std::to_string(row), "Notiz " + std::to_string(row), Stamp(year, row), text});
        }
    }
    // `year` is the reference's year field; `stamp` is the year of its change stamp, and an empty
    // one leaves the reference unstamped.
    void PutReferences(int first, int last, const std::string& year, const std::string& stamp) {
        for (int row = first; row <= last; ++row) {
            PutReference(state, row,
                         {std::to_string(row), year, stamp.empty() ? "" : Stamp(stamp, row)});
        }
    }

    // Looks only at the first n list rows, the ones ListRecentItems reported as filled.
    int CountOfKind(int n, const std::string& kind) const {
        int count = 0;
        for (int row = 0; row < n; ++row) {
            count += state.ResultList.Cell(row, kListKind) == kind ? 1 : 0;
        }
        return count;
    }
    // The lowest table row among the listed rows of `kind`.
    int LowestTableRow(int n, const std::string& kind) const {
        // TableCapacity + 1 is larger than any table row, so it comes back when no row of `kind`
        // is listed.
        int lowest = state.TableCapacity + 1;
        for (int row = 0; row < n; ++row) {
            if (state.ResultList.Cell(row, kListKind) == kind) {
                lowest = std::min(lowest, std::stoi(state.ResultList.Cell(row, kListTableRow)));
            }
        }
        return lowest;
    }

    ProgramState state;
};

// With four records, fewer than 500, the preset threshold is replaced by "0"; the unstamped note 4
// is left out and list row 3 stays empty.
TEST_F(RecentItemsTest, BelowFiveHundredRecordsTheThresholdIsZeroOnEveryCall) {
    state.RecentThreshold = "202401010000";
    PutNotes(1, 3, "2020");
    PutNote(state, 4, {"4", "Ohne Stempel", "", ""});

    const int n = ListRecentItems(state, false);

    EXPECT_EQ(state.RecentThreshold, "0");
    EXPECT_EQ(n, 3);
    EXPECT_THAT(ListedItems(state, 0, 3), ElementsAre("N3", "N2", "N1", ""));
}

// Notes are stamped with noteYear and references with referenceYear; every case holds at least 500
// records, so a threshold is derived.
struct ThresholdCase {
    const char* what;
    int notes;
    const char* noteYear;
    int references;
    const char* referenceYear;
    const char* threshold;
};

// Lets gtest print a case by its description instead of its raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* out) {
    *out << c.what;
}

class RecentThresholdTest : public RecentItemsTest,
                            public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(RecentThresholdTest, ComesFromTheNewestRecordsCutToTheHour) {
    const ThresholdCase& c = GetParam();
    // 600 rows are enough for the largest case of 450 notes plus 50 references.
    state.AllocateTables(600);
    PutNotes(1, c.notes, c.noteYear);
    PutReferences(1, c.references, "2000", c.referenceYear);

    ListRecentItems(state, false);

    EXPECT_EQ(state.RecentThreshold, c.threshold) << c.what;
}

// First case traced: 450 notes minus 20 gives note row 430, Stamp("2025", 430) is "202500043007",
// and cut to the hour that is "202500043000".
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentThresholdTest,
    ::testing::Values(ThresholdCase{"under 100 references: note row count - 20", 450, "2025", 50,
                                    "2024", "202500043000"},
                      ThresholdCase{"99 references are few, even with older notes", 420, "2023", 99,
                                    "2024", "202300040000"},
                      ThresholdCase{"100 notes are not above 100: reference row count - 100", 100,
                                    "2025", 400, "2024", "202400030000"},
                      ThresholdCase{"older notes: reference row count - 100", 400, "2023", 200,
                                    "2024", "202400010000"},
                      ThresholdCase{"newer notes: note row count - 20, not - 100", 400, "2025", 200,
                                    "2024", "202500038000"}));

// The same records first derive the threshold; it must not be derived again on a later call.
TEST_F(RecentItemsTest, TheThresholdStaysForTheRestOfTheRun) {
    state.AllocateTables(600);
    PutNotes(1, 450, "2025");
    PutReferences(1, 50, "2000", "2024");
    ListRecentItems(state, false);
    ASSERT_EQ(state.RecentThreshold, "202500043000");

    // Restamping every note to 2030 would give a new threshold if it were derived again.
    PutNotes(1, 450, "2030");
    ListRecentItems(state, false);

    EXPECT_EQ(state.RecentThreshold, "202500043000");
}

// 300 records keep the threshold at "0", so only the cap of 251 limits the notes.
TEST_F(RecentItemsTest, AtMost251RecentNotesThenTheNotesScanEndsBeforeOlderPinnedNotes) {
    state.AllocateTables(320);
    PutNotes(2, 300, "2024");
    // The pinned note is the oldest, so a scan running from the newest notes stops at the cap
    // before reaching it.
    PutNote(state, 1, {"1", "Angeheftet", Stamp("2024", 1), "#pin#"});

    const int n = ListRecentItems(state, false);

    // 251 notes from row 300 down to row 50.
    EXPECT_EQ(n, 251);
    EXPECT_EQ(CountOfKind(n, "N"), 251);
    EXPECT_EQ(LowestTableRow(n, "N"), 50);
}

TEST_F(RecentItemsTest, ReferencesWithAYearFillTheListUpTo500Rows) {
    state.AllocateTables(460);
    // Kept for the run, since there are 500 records and more.
    state.RecentThreshold = "000000000000";
    // 551 records in all, so the preset threshold is kept rather than replaced by "0".
    PutNotes(1, 100, "2024");
    PutReferences(1, 450, "2001", "2024");
    // The newest record, but it has no year, so it must not take one of the 500 places.
    PutReference(state, 451, {"451", "", Stamp("2025", 451)});

    const int n = ListRecentItems(state, false);

    // 100 notes plus references 450 down to 51, which is 400 references.
    EXPECT_EQ(n, 500);
    EXPECT_EQ(CountOfKind(n, "L"), 400);
    EXPECT_EQ(LowestTableRow(n, "L"), 51);
}

TEST_F(RecentItemsTest, OlderReferencesFillTheListOnlyUpTo51RowsButRecentOnesStillCome) {
    state.AllocateTables(600);
    state.RecentThreshold = "202400000000";
    PutNotes(1, 480, "2020");
    PutNotes(481, 490, "2025");
    // Reference 1 is newer than the threshold; references 2 to 61 are older.
    PutReference(state, 1, {"1", "2001", Stamp("2026", 1)});
    PutReferences(2, 61, "2001", "2023");

    const int n = ListRecentItems(state, false);

    // The 10 new notes and 41 older references from row 61 down make 51 rows; the recent reference
    // 1 still comes as the 52nd, and notes 1 to 480 are older than the threshold.
    EXPECT_EQ(n, 52);
    EXPECT_EQ(CountOfKind(n, "N"), 10);
    EXPECT_EQ(CountOfKind(n, "L"), 42);
    EXPECT_EQ(LowestTableRow(n, "L"), 1);
    EXPECT_THAT(ListedItems(state, 0, 0), ElementsAre("L1"));
}

// Six records, so the threshold is "0" and every stamped, titled, unhidden note qualifies.
TEST_F(RecentItemsTest, PinnedNotesAreTakenHiddenUntitledOrOldAndComeFirst) {
    PutNote(state, 1, {"1", "Versteckt", Stamp("2024", 1), "#pin# #hide#"});
    PutNote(state, 2, {"2", "", Stamp("2024", 2), "#pin#"});
    PutNote(state, 3, {"3", "Alt", "", "#pin#"});
    PutNote(state, 4, {"4", "Neu", Stamp("2025", 4), ""});
    PutNote(state, 5, {"5", "Versteckt", Stamp("2025", 5), "#hide#"});
    PutNote(state, 6, {"6", "", Stamp("2025", 6), ""});

    // Pinned notes come in even when hidden, untitled or unstamped; note 5 is hidden and note 6
    // untitled, so both stay out.
    const int n = ListRecentItems(state, false);

    ASSERT_EQ(n, 4);
    EXPECT_THAT(ListedItems(state, 0, 2), UnorderedElementsAre("N1", "N2", "N3"));
    for (int row = 0; row <= 2; ++row) {
        // "999" is the sort key of pinned rows, which puts them ahead of every twelve-digit stamp.
        EXPECT_EQ(state.ResultList.Cell(row, kListSortKey), "999");
    }
    EXPECT_THAT(ListedItems(state, 3, 4), ElementsAre("N4", ""));
}

// A large folder's texts are looked through for the pin marker in parts on several threads; old
// pinned notes at the parts' borders and at both ends still come, and only they.
TEST_F(RecentItemsTest, OldPinnedNotesOfALargeFolderAreAllFound) {
    constexpr int kNotes = 20000;
    state.AllocateTables(kNotes);
    // Every text holds "#pi" and "pin#" but not "#pin#", so a match on part of the marker would
    // pin rows wrongly.
    PutNotes(1, kNotes, "2024", "Text ohne Marke, nur #pi und pin#");
    // Rows 2499 to 2501 and 10000 to 10001 straddle likely part borders, and rows 1 and kNotes -
    // 30 lie near the ends.
    const std::vector<int> pinned = {1, 2499, 2500, 2501, 10000, 10001, kNotes - 30};
    for (const int row : pinned) {
        state.NoteTable.Cell(row, kNoteText) = "alt, aber #pin#";
    }

    const int n = ListRecentItems(state, false);

    std::vector<std::string> expected;
    for (const int row : pinned) {
        expected.push_back("N" + std::to_string(row));
    }
    ASSERT_GT(n, static_cast<int>(pinned.size()));
    EXPECT_THAT(ListedItems(state, 0, static_cast<int>(pinned.size()) - 1),
                UnorderedElementsAreArray(expected));
    // The row right after the pinned ones must carry a stamp, so no extra row was taken as pinned.
    EXPECT_NE(state.ResultList.Cell(static_cast<int>(pinned.size()), kListSortKey), "999");
}

// The references' annotations are looked through the same way: old pinned references at the
// parts' borders and at both ends come past the cap on older references, and only they.
TEST_F(RecentItemsTest, OldPinnedReferencesOfALargeFolderAreAllFound) {
    constexpr int kReferences = 20000;
    state.AllocateTables(kReferences);
    // The references are stamped 2024 and have the year 2001.
    PutReferences(1, kReferences, "2001", "2024");
    for (int row = 1; row <= kReferences; ++row) {
        state.ReferenceTable.Cell(row, kRefAnnotation) = "Notiz ohne Marke, nur #pi und pin#";
    }
    // kReferences - 300 lies far below the rows the cap on older references reaches when scanning
    // from the last row down.
    const std::vector<int> pinned = {1, 2, 2499, 2500, 2501, 10000, 10001, kReferences - 300};
    for (const int row : pinned) {
        state.ReferenceTable.Cell(row, kRefAnnotation) = "alt, aber #pin#";
    }

    const int n = ListRecentItems(state, false);

    std::vector<std::string> expected;
    for (const int row : pinned) {
        expected.push_back("L" + std::to_string(row));
    }
    ASSERT_GT(n, static_cast<int>(pinned.size()));
    EXPECT_THAT(ListedItems(state, 0, static_cast<int>(pinned.size()) - 1),
                UnorderedElementsAreArray(expected));
    // A "999" here would mean a reference without the full marker was taken as pinned.
    EXPECT_NE(state.ResultList.Cell(static_cast<int>(pinned.size()), kListSortKey), "999");
}

// Both tables of a large folder are read in one pass cut into parts across both; each keeps its
// own rules. Where the search texts are built, the pin is taken from them and the other markers
// are read from the texts when needed: the list is the same with none, some or all built.
TEST_F(RecentItemsTest, BothTablesOfALargeFolderKeepTheirRulesWithOrWithoutBuiltSearchTexts) {
    // More references than notes would not fit, so the tables are sized by kNotes.
    constexpr int kNotes = 12000;
    constexpr int kReferences = 9000;
    state.AllocateTables(kNotes);
    // Everything stamped 2019 or 2020 is older than this threshold; only the 2025 stamps are
    // newer.
    state.RecentThreshold = "202400000000";
    PutNotes(1, kNotes, "2020", "alt # ohne Marke");
    PutReferences(1, kReferences, "2001", "2019");
    for (int row = 1; row <= kReferences; ++row) {
        state.ReferenceTable.Cell(row, kRefAnnotation) = "alt # ohne Marke";
    }
    const auto note = [this](int row, const std::string& stamp, const std::string& text) {
        state.NoteTable.Cell(row, kNoteChanged) = stamp;
        state.NoteTable.Cell(row, kNoteText) = text;
    };
    // Note 12000's "#tag#pin#" holds both markers sharing their middle '#', so it is pinned and
    // starred.
    note(1, Stamp("2020", 1), "#pin# #hide#");
    note(6000, Stamp("2020", 6000), "#pin#");
    note(kNotes, Stamp("2020", kNotes), "#tag#pin#");
    note(11001, Stamp("2025", 11001), "neu");
    note(11002, Stamp("2025", 11002), "neu #hide#");
    note(11003, Stamp("2025", 11003), "neu #tag#");
    const auto reference = [this](int row, const std::string& stamp, const std::string& text) {
        state.ReferenceTable.Cell(row, kRefChanged) = stamp;
        state.ReferenceTable.Cell(row, kRefAnnotation) = text;
    };
    // "#hide##pin#" holds the pin marker whole, so reference 1 is pinned although hidden.
    reference(1, Stamp("2019", 1), "#hide##pin#");
    reference(2, Stamp("2019", 2), "#pin#");
    reference(4500, Stamp("2019", 4500), "#pin#");
    reference(8001, Stamp("2025", 8001), "neu");
    reference(8002, Stamp("2025", 8002), "neu #hide#");

    // Each item is its kind and key followed by the star column, so "N12000*" is starred.
    const auto list = [this](bool onlyStarred) {
        const int n = ListRecentItems(state, onlyStarred);
        std::vector<std::string> items;
        for (int row = 0; row < n; ++row) {
            items.push_back(ListedItems(state, row, row).front() +
                            state.ResultList.Cell(row, kListStar));
        }
        return items;
    };
    const std::vector<std::string> all = list(false);
    const std::vector<std::string> starred = list(true);

    // Notes 11002 and reference 8002 are newer but hidden, so neither is listed.
    const std::vector<std::string> pinned = {"N1", "N6000", "N12000*", "L1", "L2", "L4500"};
    ASSERT_GE(all.size(), pinned.size());
    EXPECT_THAT(std::vector<std::string>(all.begin(), all.begin() + 6),
                UnorderedElementsAreArray(pinned));
    EXPECT_THAT(std::vector<std::string>(all.begin() + 6, all.begin() + 9),
                UnorderedElementsAre("N11001", "N11003*", "L8001"));
    // Older references fill the list up to 51 rows, from the last row down, and only the newer
    // and the pinned ones come after.
    EXPECT_EQ(all.size(), 55U);
    // Three pinned and two newer notes plus 46 older references from 9000 down to 8955 make 51
    // rows; L8001 and the three pinned references bring it to 55.
    EXPECT_EQ(all[9], "L" + std::to_string(kReferences));
    EXPECT_EQ(all.back(), "L" + std::to_string(kReferences - 45));
    EXPECT_THAT(starred,
                UnorderedElementsAre("N1", "N6000", "N12000*", "L1", "L2", "L4500", "N11003*"));

    for (const int builtRows : {6000, kNotes}) {
        SCOPED_TRACE(builtRows);
        // Each pass builds search texts from cursor 0, first for 6000 rows, then for all note
        // rows, and both lists must stay the same.
        state.SearchIndexCursor = 0;
        IndexNextRows(state, builtRows);
        EXPECT_EQ(list(false), all);
        EXPECT_EQ(list(true), starred);
    }
}

// Fewer than 500 records, so every stamped item here is recent.
TEST_F(RecentItemsTest, OnlyStarredListsStarredAndPinnedItems) {
    PutNote(state, 1, {"1", "Markiert", Stamp("2024", 1), "mit #tag#"});
    PutNote(state, 2, {"2", "Schlicht", Stamp("2024", 2), ""});
    PutNote(state, 3, {"3", "Angeheftet", Stamp("2024", 3), "#pin#"});
    PutReference(state, 1, {"1", "2001", Stamp("2024", 1), "#tag#"});
    PutReference(state, 2, {"2", "2002", Stamp("2024", 2), ""});

    for (const bool onlyStarred : {true, false}) {
        SCOPED_TRACE(onlyStarred);
        const int n = ListRecentItems(state, onlyStarred);

        const std::vector<std::string> expected =
            onlyStarred ? std::vector<std::string>{"N1", "N3", "L1"}
                        : std::vector<std::string>{"N1", "N2", "N3", "L1", "L2"};
        EXPECT_THAT(ListedItems(state, 0, n - 1), UnorderedElementsAreArray(expected));
        for (int row = 0; row < n; ++row) {
            const std::string item = ListedItems(state, row, row).front();
            // Only the "#tag#" marker sets the star; the pinned N3 is listed when only starred
            // items are asked for but shows no star.
            const bool starred = item == "N1" || item == "L1";
            EXPECT_EQ(state.ResultList.Cell(row, kListStar), starred ? "*" : "") << item;
        }
    }
}

// Reference 3 has no year and reference 5 is hidden, but both are pinned and listed; references 2
// and 4 are not.
TEST_F(RecentItemsTest, HiddenReferencesAndThoseWithoutAYearAreLeftOutUnlessPinned) {
    PutReference(state, 1, {"1", "2001", Stamp("2024", 1), ""});
    PutReference(state, 2, {"2", "", Stamp("2024", 2), ""});
    PutReference(state, 3, {"3", "", Stamp("2024", 3), "#pin#"});
    PutReference(state, 4, {"4", "2004", Stamp("2024", 4), "#hide#"});
    PutReference(state, 5, {"5", "2005", Stamp("2024", 5), "#hide# #pin#"});

    const int n = ListRecentItems(state, false);

    EXPECT_THAT(ListedItems(state, 0, n - 1), UnorderedElementsAre("L1", "L3", "L5"));
}

// A caller that has just counted the records hands the count on: the list is the one that
// counting again gives, with the threshold made from the counts the count kept.
TEST_F(RecentItemsTest, ACountJustMadeGivesTheSameListAsCountingAgain) {
    state.AllocateTables(600);
    PutNotes(1, 450, "2025");
    PutReferences(1, 50, "2000", "2024");
    // A copy taken before any list call, so it can count the records itself.
    ProgramState again = state;

    // The read is made from the same unchanged state and handed straight on.
    const int n = ListRecentItems(state, false, ReadRecentItems(state));

    EXPECT_EQ(state.RecentThreshold, "202500043000");
    EXPECT_EQ(ListRecentItems(again, false), n);
    EXPECT_EQ(again.RecentThreshold, state.RecentThreshold);
    // Comparing through row n also covers the empty row after the filled ones.
    EXPECT_EQ(ListedItems(state, 0, n), ListedItems(again, 0, n));
}

// A read made ahead of the list holds only while no record was marked to be saved since it
// began and the tables and the threshold are as they were.
TEST_F(RecentItemsTest, AReadHoldsOnlyWhileNoRecordIsMarkedToBeSavedAndTheTablesStay) {
    PutNotes(1, 5, "2024", "#pin#");
    PutReferences(1, 5, "2001", "2024");
    // `before` runs on the copy before the read and `after` runs after it, so a case can change
    // state around the read.
    struct Case {
        const char* change;
        std::function<void(ProgramState&)> before;  // before the read begins
        std::function<void(ProgramState&)> after;   // after it
        bool holds;
    };
    // Only the case with no change holds; marking, enlarging the tables, setting the threshold, or
    // clearing a mark set before the read all make it stale.
    const std::vector<Case> cases = {
        {"nothing", [](ProgramState&) {}, [](ProgramState&) {}, true},
        {"a note marked", [](ProgramState&) {},
         [](ProgramState& s) { MarkModified(s, RecordKind::kNote); }, false},
        {"a reference marked", [](ProgramState&) {},
         [](ProgramState& s) { MarkModified(s, RecordKind::kReference); }, false},
        {"tables enlarged", [](ProgramState&) {}, [](ProgramState& s) { s.EnlargeTables(10); },
         false},
        {"threshold made", [](ProgramState&) {},
         [](ProgramState& s) { s.RecentThreshold = "202401010000"; }, false},
        // A save in between clears the marks: what changed before it is still unknown to the read.
        {"marked before, saved after", [](ProgramState& s) { s.NotesModified = true; },
         [](ProgramState& s) { s.NotesModified = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ProgramState copy = state;
        c.before(copy);
        const RecentItemsRead read = ReadRecentItems(copy);
        c.after(copy);
        // Each case works on its own copy, so one case's change does not reach the next.
        EXPECT_EQ(StillHolds(read, copy), c.holds);
    }
}

TEST_F(RecentItemsTest, RowsNotInUseAreNeverListedEvenWithLeftOverFields) {
    PutNote(state, 1, {"1", "Da", Stamp("2024", 1), ""});
    // An empty key marks a row not in use; its pin marker and newer stamp must not bring it in.
    PutNote(state, 2, {"", "Gelöscht", Stamp("2025", 2), "#pin#"});
    PutReference(state, 2, {"", "2002", Stamp("2025", 2), "#pin#"});

    const int n = ListRecentItems(state, false);

    EXPECT_THAT(ListedItems(state, 0, n), ElementsAre("N1", ""));
}

// The note's text has leading spaces, CR LF line ends and a trailing blank; the reference has an
// annotation, a year and two more fields.
TEST_F(RecentItemsTest, RowsCarryKindKeyTableRowTitleExcerptSourceAndSortKey) {
    PutNote(state, 3, {"17", "Titel", "202401020304", "  erste Zeile\r\nzweite #tag# \r\n"});
    PutReference(state, 2, {"42", "2020", "202301020304", " Notiz\r\n#pin#", "Muster", "Ein Buch"});

    ASSERT_EQ(ListRecentItems(state, false), 2);

    // Columns are star, an empty column, kind, key, table row, title, excerpt source and sort key;
    // the pinned reference comes first with "999", and its title is built from two of its fields
    // around the year in brackets.
    EXPECT_THAT(state.ResultList.Row(0),
                ElementsAre("", "", "L", "42", "2", "Muster (2020) Ein Buch", " Notiz\r\n#pin#",
                            "999", "", ""));
    // The note is trimmed at both ends and its CR LF comes out as a space and a line feed, while
    // the reference's annotation is kept as written.
    EXPECT_THAT(state.ResultList.Row(1),
                ElementsAre("*", "", "N", "17", "3", "Titel", "erste Zeile \nzweite #tag#",
                            "202401020304", "", ""));
}

// The two-byte "ä" starts at byte 10000 in both texts: 2 spaces plus 9997 bytes, and 9999 bytes.
TEST_F(RecentItemsTest, ExcerptSourcesAreCutAt10000BytesWithoutSplittingACharacter) {
    PutNote(state, 1, {"1", "Lang", Stamp("2024", 1), "  " + std::string(9997, 'a') + "ä Rest"});
    PutReference(state, 1, {"1", "2001", Stamp("2023", 1), std::string(9999, 'b') + "ä Rest"});

    ASSERT_EQ(ListRecentItems(state, false), 2);

    // The cut counts the two leading spaces, and after it they are trimmed, leaving exactly 9997
    // bytes.
    EXPECT_EQ(state.ResultList.Cell(0, kListExcerptSource), std::string(9997, 'a'));
    EXPECT_EQ(state.ResultList.Cell(1, kListExcerptSource), std::string(9999, 'b'));
}

// Four records, so the threshold is "0" and all four are listed.
TEST_F(RecentItemsTest, TheListIsSortedPinnedFirstThenNewestChangeFirst) {
    PutNote(state, 1, {"1", "Mittel", "202402010000", ""});
    PutNote(state, 2, {"2", "Alt", "202301010000", ""});
    PutReference(state, 1, {"1", "2001", "202501010000", ""});
    PutReference(state, 2, {"2", "2002", "202001010000", "#pin#"});

    const int n = ListRecentItems(state, false);

    // The pinned L2 comes first although it is the oldest, then stamps from 2025 down to 2023.
    EXPECT_THAT(ListedItems(state, 0, n), ElementsAre("L2", "L1", "N1", "N2", ""));
}

TEST_F(RecentItemsTest, ManyPinnedNotesFillTheListToItsLastRowAndNoFurther) {
    state.AllocateTables(1100);
    PutNotes(1, 1100, "2024", "#pin#");
    // The only reference, pinned and newest, still finds no free row.
    PutReference(state, 1, {"1", "2001", Stamp("2025", 1), "#pin#"});

    const int n = ListRecentItems(state, false);

    EXPECT_EQ(n, kResultListRows);
    EXPECT_EQ(state.ResultList.RowCount(), kResultListRows);
    EXPECT_EQ(CountOfKind(n, "N"), kResultListRows);
    // The notes fill the list from row 1100 down, and the list never grows past kResultListRows.
    EXPECT_EQ(LowestTableRow(n, "N"), 100);
}

// Fills every list row with a stale pinned, starred reference before listing one note.
TEST_F(RecentItemsTest, NoRowOfALongerEarlierListShowsAfterTheFilledRows) {
    for (int row = 0; row <= kLastResultRow; ++row) {
        test::PutListRow(state, row, {"L", "9", "Alt", "999", "*"});
    }
    PutNote(state, 1, {"1", "Neu", Stamp("2024", 1), ""});

    // Every row after the one filled must be emptied in every column, not just left as it was.
    ASSERT_EQ(ListRecentItems(state, false), 1);

    for (int row = 1; row <= kLastResultRow; ++row) {
        ASSERT_THAT(state.ResultList.Row(row), Each("")) << "row " << row;
    }
}

}  // namespace
}  // namespace tq
