#include "notes/backlinks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "notes/list_records.h"
#include "notes/recent_items_read.h"
#include "notes/result_list.h"
#include "notes/search_text.h"
#include "storage/record_accessors.h"
#include "storage/substring_search.h"
#include "support/random_letters.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The links of entries 1 up to the last one that is set.
std::vector<std::string> Links(const ProgramState& state) {
    std::vector<std::string> links;
    for (int entry = 1; entry <= kBacklinkEntries; ++entry) {
        links.push_back(state.BacklinkTable.at(static_cast<size_t>(entry)).link);
    }
    while (!links.empty() && links.back().empty()) {
        links.pop_back();
    }
    return links;
}

// Notes numbered 100001 upwards with the same stamp and text, and references with the same
// annotation, in tables large enough to be read in parts.
constexpr int kManyNotes = 20000;
constexpr int kManyReferences = 12000;
ProgramState ManyNotesAndReferences(const std::string& stamp, const std::string& noteText,
                                    const std::string& annotation) {
    ProgramState state;
    state.AllocateTables(kManyNotes);
    for (int row = 1; row <= kManyNotes; ++row) {
        PutNote(state, row, {std::to_string(row + 100000), "N", stamp, noteText});
    }
    for (int row = 1; row <= kManyReferences; ++row) {
        PutReference(state, row, {.id = std::to_string(row), .annotation = annotation});
    }
    return state;
}

void ExpectNoLabels(const ProgramState& state) {
    for (int entry = 1; entry <= kBacklinkEntries; ++entry) {
        EXPECT_EQ(state.BacklinkTable.at(static_cast<size_t>(entry)).label, "") << entry;
    }
}

TEST(Backlink, OnlyALinkFollowedByUnderscoreOrHyphenCounts) {
    ProgramState state;
    state.AllocateTables(10);
    PutNote(state, 1, {"1", "Eins", "", "Ich selbst: note://1_Eins"});
    PutNote(state, 2, {"2", "Zwei", "", "Nur note://12_Zwölf"});
    PutNote(state, 3, {"3", "Drei", "", "note://1_Eins"});
    PutNote(state, 4, {"4", "Vier", "", "Am Ende note://1-Eins"});
    PutNote(state, 5, {"5", "Fünf", "", "note://1 Eins, note://1:, note://1"});
    PutNote(state, 6, {"6", "Sechs", "", "note://12_Zwölf, note://10-, dann note://1_Eins"});
    PutNote(state, 7, {"7", "Sieben", "", "NOTE://1_Eins, note:/1_Eins, note//1_"});
    PutNote(state, 8, {"8", "Acht", "", "note://1"});

    EXPECT_EQ(CollectNoteBacklinks(state, "1"), 4);

    EXPECT_THAT(Links(state),
                ElementsAre("note://1 Eins", "note://3 Drei", "note://4 Vier", "note://6 Sechs"));
    EXPECT_EQ(CollectNoteBacklinks(state, "12"), 2);
    EXPECT_THAT(Links(state), ElementsAre("note://2 Zwei", "note://6 Sechs"));
}

TEST(Backlink, ListsNotesBeforeReferences) {
    ProgramState state;
    state.AllocateTables(6);
    PutReference(state, 1,
                 {.id = "31",
                  .year = "2019",
                  .annotation = "vgl. note://5_Quelle",
                  .label = "Müller",
                  .title = "Über Zettelkästen"});
    PutReference(state, 2, {.id = "32", .annotation = "note://5-"});
    PutReference(state, 3, {.id = "33", .annotation = "note://55_"});
    PutNote(state, 6, {"9", "Spät", "", "siehe note://5_Quelle"});

    EXPECT_EQ(CollectNoteBacklinks(state, "5"), 3);

    EXPECT_THAT(Links(state),
                ElementsAre("note://9 Spät", "ref://31 Müller (2019) Über Zettelkästen",
                            "ref://32 Autor () Titel"));
    ExpectNoLabels(state);
}

TEST(Backlink, SkipsRowsNotInUseAndRowsPastTheCapacity) {
    ProgramState state;
    state.AllocateTables(3);
    const std::string link = "note://4_";
    PutNote(state, 0, {"1", "Null", "", link});
    PutNote(state, 1, {"", "Leer", "", link});
    PutNote(state, 2, {"2", "Zwei", "", link});
    PutNote(state, 4, {"4", "Reserve", "", link});
    PutReference(state, 0, {.id = "1", .annotation = link});
    PutReference(state, 1, {.id = "", .annotation = link});
    PutReference(state, 3, {.id = "3", .annotation = link});
    PutReference(state, 4, {.id = "4", .annotation = link});

    EXPECT_EQ(CollectNoteBacklinks(state, "4"), 2);

    EXPECT_THAT(Links(state), ElementsAre("note://2 Zwei", "ref://3 Autor () Titel"));
}

TEST(Backlink, WritesAtMostOneHundredEntries) {
    const struct {
        int notes;
        int references;
    } cases[] = {{130, 20}, {90, 20}, {0, 150}, {100, 1}, {99, 0}};
    for (const auto& c : cases) {
        ProgramState state;
        state.AllocateTables(200);
        state.BacklinkTable.front() = {"entry 0", "unused"};
        std::vector<std::string> expected;
        for (int row = 1; row <= c.notes; ++row) {
            PutNote(state, row, {std::to_string(row), "N", "", "note://7_"});
            expected.push_back("note://" + std::to_string(row) + " N");
        }
        for (int row = 1; row <= c.references; ++row) {
            PutReference(state, row, {.id = std::to_string(row), .annotation = "note://7-"});
            expected.push_back("ref://" + std::to_string(row) + " Autor () Titel");
        }
        if (expected.size() > kBacklinkEntries) {
            expected.resize(kBacklinkEntries);
        }

        EXPECT_EQ(CollectNoteBacklinks(state, "7"), static_cast<int>(expected.size()));

        EXPECT_THAT(Links(state), ElementsAreArray(expected)) << c.notes << " + " << c.references;
        EXPECT_EQ(state.BacklinkTable.size(), static_cast<size_t>(kBacklinkEntries) + 1);
        EXPECT_EQ(state.BacklinkTable.front().link, "entry 0");
        EXPECT_EQ(state.BacklinkTable.front().label, "unused");
    }
}

// A large table is scanned in parts on several threads; the links still come in row order, notes
// before references, with the parts' borders and the last row included.
TEST(Backlink, ALargeTableGivesItsLinksInRowOrder) {
    constexpr int kRows = 30000;
    ProgramState state;
    state.AllocateTables(kRows);
    const std::vector<int> linking = {1, 2, 1999, 2000, 2001, 7777, 15000, 15001, 29999, kRows};
    std::vector<std::string> expected;
    for (int row = 1; row <= kRows; ++row) {
        PutNote(state, row, {std::to_string(row), "N", "", "note://70_ nicht"});
    }
    for (const int row : linking) {
        state.NoteTable.Cell(row, kNoteText) = "siehe note://7_";
        expected.push_back("note://" + std::to_string(row) + " N");
    }
    for (const int row : {3, kRows}) {
        PutReference(state, row, {.id = std::to_string(row), .annotation = "note://7-"});
        expected.push_back("ref://" + std::to_string(row) + " Autor () Titel");
    }

    EXPECT_EQ(CollectNoteBacklinks(state, "7"), static_cast<int>(expected.size()));
    EXPECT_THAT(Links(state), ElementsAreArray(expected));
}

// The note looked up by its number and the rows linking to it come from one pass over both
// tables in parts: the first row with the number wins wherever the parts are cut, and the links
// are those that CollectNoteBacklinks gives.
TEST(Backlink, FindingTheNoteByNumberCollectsItsLinksInTheSamePass) {
    constexpr int kNotes = kManyNotes;
    constexpr int kReferences = kManyReferences;
    ProgramState state = ManyNotesAndReferences("", "note://70_ nicht", "note://7 nicht");
    for (const int row : {9000, 12500, 19999}) {
        state.NoteTable.Cell(row, kNoteNumber) = "7";
    }
    std::vector<std::string> expected;
    for (const int row : {1, 2500, 2501, 12000, 12001, kNotes}) {
        state.NoteTable.Cell(row, kNoteText) = "siehe note://7_";
        expected.push_back("note://" + state.NoteTable.Cell(row, kNoteNumber) + " N");
    }
    for (const int row : {1, 2, 8000, kReferences}) {
        state.ReferenceTable.Cell(row, kRefAnnotation) = "vgl. note://7-";
        expected.push_back("ref://" + std::to_string(row) + " Autor () Titel");
    }

    EXPECT_EQ(FindNoteCollectingBacklinks(state, "7"), 9000);
    EXPECT_THAT(Links(state), ElementsAreArray(expected));
    EXPECT_EQ(CollectNoteBacklinks(state, "7"), static_cast<int>(expected.size()));
    EXPECT_THAT(Links(state), ElementsAreArray(expected));

    // The first note and the last reference with a number of their own.
    EXPECT_EQ(FindNoteCollectingBacklinks(state, "100001"), 1);
    EXPECT_EQ(FindNoteCollectingBacklinks(state, std::to_string(100000 + kNotes)), kNotes);
    EXPECT_THAT(Links(state), ElementsAre());
    // No note with the number, though every note links to it, or no number at all: row 0, and
    // the table is left empty.
    EXPECT_EQ(FindNoteCollectingBacklinks(state, "7"), 9000);
    EXPECT_EQ(FindNoteCollectingBacklinks(state, "70"), 0);
    EXPECT_THAT(Links(state), ElementsAre());
    state.NoteTable.Cell(3, kNoteText) = "note://_";
    EXPECT_EQ(FindNoteCollectingBacklinks(state, ""), 0);
    EXPECT_THAT(Links(state), ElementsAre());
}

TEST(Backlink, HoldsNoteLinkFindsWhatASearchForTheLinkStartFinds) {
    for (const char* text : {"note://", "am Ende note://", "note://7_ vorne", ":note://", "note:/",
                             "ote://", "NOTE://", "note:// note://", "::://note"}) {
        EXPECT_EQ(HoldsNoteLink(text), ContainsBytes(text, "note://")) << text;
    }
    std::mt19937 random(20261215);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = test::RandomLetters(random, "note:/ ", 30);
        ASSERT_EQ(HoldsNoteLink(text), ContainsBytes(text, "note://")) << text;
    }
}

// The index the list of recent items makes in its pass over both tables gives the note and its
// back links that a pass of their own gives: rows whose search text is built, whose text the
// list does not read, are still read for links; an index the tables outgrew is not used.
TEST(Backlink, AnIndexTheListMadeFindsTheSameNoteAndLinksAsAPassOfTheirOwn) {
    constexpr int kNotes = kManyNotes;
    constexpr int kReferences = kManyReferences;
    ProgramState state =
        ManyNotesAndReferences("202001010000", "kein Verweis: note:/7_", "vgl.: note:7");
    for (const int row : {9000, 19999}) {
        state.NoteTable.Cell(row, kNoteNumber) = "7";
    }
    for (const int row : {1, 2500, 12001, kNotes}) {
        state.NoteTable.Cell(row, kNoteText) = "siehe note://7_";
    }
    for (const int row : {1, 8000, kReferences}) {
        state.ReferenceTable.Cell(row, kRefAnnotation) = "note://7-";
    }
    // Rows 0..3000 of both tables get their search texts, which remember the pin.
    IndexNextRows(state, 3000);

    const RecentItemsRead read = ReadRecentItems(state);
    const NoteLinkIndex& index = read.links;
    ListRecentItems(state, false, read);

    for (const std::string number : {"7", "100001", "120000", "70", "x"}) {
        SCOPED_TRACE(number);
        const int row = FindNoteCollectingBacklinks(state, number);
        const std::vector<std::string> links = Links(state);
        EXPECT_EQ(FindNoteCollectingBacklinks(state, number, &index), row);
        EXPECT_EQ(Links(state), links);
    }
    EXPECT_EQ(FindNoteCollectingBacklinks(state, "7", &index), 9000);
    EXPECT_THAT(Links(state),
                ElementsAre("note://100001 N", "note://102500 N", "note://112001 N",
                            "note://120000 N", "ref://1 Autor () Titel",
                            "ref://8000 Autor () Titel", "ref://12000 Autor () Titel"));

    state.EnlargeTables(100);
    state.NoteTable.Cell(5, kNoteText) = "neu: note://7_";
    EXPECT_EQ(FindNoteCollectingBacklinks(state, "7", &index), 9000);
    EXPECT_EQ(Links(state).at(1), "note://100005 N");
}

TEST(Backlink, ClearingEmptiesLinksAndLabels) {
    ProgramState state;
    state.AllocateTables(3);
    PutNote(state, 1, {"1", "Eins", "", "note://_ und note://-"});
    state.BacklinkTable.front() = {"entry 0", "unused"};
    const auto fill = [&state] {
        for (int entry = 1; entry <= kBacklinkEntries; ++entry) {
            state.BacklinkTable.at(static_cast<size_t>(entry)) = {"note://x Alt", "Alt"};
        }
    };

    fill();
    ClearBacklinkTable(state);
    EXPECT_THAT(Links(state), ElementsAre());
    ExpectNoLabels(state);
    EXPECT_EQ(state.BacklinkTable.front().link, "entry 0");

    // A new collection starts from an empty table too, and an empty number links nowhere.
    fill();
    EXPECT_EQ(CollectNoteBacklinks(state, ""), 0);
    EXPECT_THAT(Links(state), ElementsAre());
    ExpectNoLabels(state);

    fill();
    PutNote(state, 2, {"2", "Zwei", "", "note://1_"});
    EXPECT_EQ(CollectNoteBacklinks(state, "1"), 1);
    EXPECT_THAT(Links(state), ElementsAre("note://2 Zwei"));
    ExpectNoLabels(state);
}

}  // namespace
}  // namespace tq
