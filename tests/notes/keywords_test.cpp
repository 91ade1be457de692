/*
 * Exercises the keyword list from file to screen: splitting and loading key.dat or its fallbacks,
 * sorting, adding and removing entries, offering keywords for a text, sizing the combined panel,
 * collecting one keyword per listed record, stamping inserted text into the shown record and
 * merging two copies' lists. File tests give each case a fresh TempFolder and write their inputs
 * with WriteFileAtomically. State tests fill a ProgramState through the list_records helpers and
 * build the search texts that keyword matching reads. Entries travel as whole lines that may hold
 * blanks, and several functions look only at an entry's first word.
 */
#include "notes/keywords.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <string>
#include <vector>

#include "base/program_error.h"
#include "notes/list_records.h"
#include "notes/search_text.h"
#include "storage/text_file.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"
#include "test_paths.h"

namespace tq {
namespace {

using Words = std::vector<std::string>;
using test::TempFolder;

// CR LF, a lone LF and a lone CR each end one line, and empty lines between others are kept. A
// final line end adds no empty line after it, so empty bytes give no lines while a lone CR LF
// gives one empty line.
TEST(KeywordFile, SplitsAtEveryKindOfLineEnd) {
    struct Case {
        std::string bytes;
        Words lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"Recht\r\nStaat\r\n", {"Recht", "Staat"}},
        {"Recht\nStaat", {"Recht", "Staat"}},
        {"Recht\rStaat\r", {"Recht", "Staat"}},
        {"Recht\r\n\r\nStaat\n\nEnde", {"Recht", "", "Staat", "", "Ende"}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitKeywordLines(c.bytes), c.lines) << c.bytes;
    }
}

// key.dat wins whenever it exists, even when empty, which yields an empty list. k.dat is read only
// when key.dat is missing, and with neither file the list is the single entry "dummy". Each loaded
// line keeps only its first word, with leading blanks skipped and a tab not splitting, and the
// result is sorted ignoring case: " Methode qualitativ" becomes "Methode" and "Ziel\tWeg" stays
// whole.
TEST(KeywordFile, LoadsKeyDatElseKDatElseDummy) {
    struct Case {
        const char* name;
        std::optional<std::string> keyDat;
        std::optional<std::string> kDat;
        Words loaded;
    };
    const std::vector<Case> cases = {
        {"neither file", std::nullopt, std::nullopt, {"dummy"}},
        {"empty key.dat hides k.dat", "", "Alt\r\n", {}},
        {"only k.dat", std::nullopt, "Alt\r\nälter\r\n", {"Alt", "älter"}},
        {"first word, sorted ignoring case",
         "Staat\r\n Methode qualitativ\r\narbeit\r\nZiel\tWeg\r\n",
         "Alt\r\n",
         {"arbeit", "Methode", "Staat", "Ziel\tWeg"}},
    };
    for (const Case& c : cases) {
        // A fresh folder per case keeps one case's files from deciding the next case's fallback.
        TempFolder folder;
        if (c.keyDat) {
            WriteFileAtomically(folder.File("key.dat"), *c.keyDat);
        }
        if (c.kDat) {
            WriteFileAtomically(folder.File("k.dat"), *c.kDat);
        }
        EXPECT_EQ(LoadKeywordList(folder.Path()), c.loaded) << c.name;
        // Loading never writes a file, not even the "dummy".
        EXPECT_EQ(FileExists(folder.File("key.dat")), c.keyDat.has_value()) << c.name;
    }
}

TEST(KeywordFile, ShippedStarterListLoadsAsSingleSortedWords) {
    TempFolder folder;
    // Copying the shipped list in as k.dat, with no key.dat beside it, makes the load take the
    // fallback path.
    WriteFileAtomically(folder.File("k.dat"), ReadWholeFile(TQ_RESOURCE_DIR "k.dat"));
    const Words loaded = LoadKeywordList(folder.Path());
    ASSERT_GE(loaded.size(), 10U);
    // Sorting a copy and comparing it shows the loaded order already equals the order SortKeywords
    // gives.
    Words sorted = loaded;
    SortKeywords(sorted);
    EXPECT_EQ(loaded, sorted);
    for (const std::string& word : loaded) {
        EXPECT_EQ(word.find(' '), std::string::npos) << word;
    }
}

// An empty folder loads as {"dummy"}. AddKeyword appends without sorting, and the writer keeps the
// blank inside the entry and ends every line, the last one too, with CR LF.
TEST(KeywordFile, WritesEveryEntryWithCrLfAndAddedOnesLast) {
    TempFolder folder;
    Words keywords = LoadKeywordList(folder.Path());
    ASSERT_TRUE(AddKeyword(keywords, "Methode qualitativ"));
    WriteKeywordFile(folder.Path(), keywords);
    EXPECT_EQ(ReadWholeFile(folder.File("key.dat")), "dummy\r\nMethode qualitativ\r\n");
    // The next start cuts the entry to its first word for good.
    EXPECT_EQ(LoadKeywordList(folder.Path()), (Words{"dummy", "Methode"}));
}

// The first write gives a known file. Inside the block the folder refuses writes, so the second
// write throws FileError and the earlier bytes must survive intact.
TEST(KeywordFile, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    WriteKeywordFile(folder.Path(), {"Recht", "Staat"});
    {
        test::UnwritableFolder locked(folder.Path());
        EXPECT_THROW(WriteKeywordFile(folder.Path(), {"Recht", "Staat", "Zeit"}), FileError);
    }
    EXPECT_EQ(ReadWholeFile(folder.File("key.dat")), "Recht\r\nStaat\r\n");
}

// The sort is stable under a case-blind comparison: "staat" and "Staat" compare equal and keep
// their input order.
TEST(KeywordList, SortsIgnoringCaseAndKeepsEqualEntriesInOrder) {
    Words keywords = {"staat", "Bürger", "Recht", "Staat", "arbeit", "Ärger"};
    SortKeywords(keywords);
    // An umlaut sorts after z, as the lower-cased bytes compare.
    EXPECT_EQ(keywords, (Words{"arbeit", "Bürger", "Recht", "staat", "Staat", "Ärger"}));
}

// AddKeyword refuses entries of zero or one byte, counted in bytes, so a two-byte "ü" passes. It
// also refuses any entry equal to a listed one ignoring case, compared whole: "Methode" is new
// although it is the first word of "Methode qualitativ". An added entry goes to the end.
TEST(KeywordList, AddsOnlyNewEntriesOfMoreThanOneByte) {
    struct Case {
        const char* typed;
        bool added;
    };
    const std::vector<Case> cases = {
        {"", false},
        {"x", false},
        {"ü", true},  // two bytes
        {"methode qualitativ", false},
        {"METHODE QUALITATIV", false},
        {"Methode", true},
        {"Staat", false},
    };
    for (const Case& c : cases) {
        // The list is rebuilt for each case so additions do not pile up between cases.
        Words keywords = {"Methode qualitativ", "staat"};
        EXPECT_EQ(AddKeyword(keywords, c.typed), c.added) << c.typed;
        ASSERT_EQ(keywords.size(), c.added ? 3U : 2U) << c.typed;
        if (c.added) {
            EXPECT_EQ(keywords.back(), c.typed);
        }
    }
}

// CR LF, LF and CR each turn into one blank before the length and duplicate checks run, so "\r\n"
// shrinks to a single byte and is refused. Writing the file and then splitting it returns exactly
// the list, which shows that no stored entry holds a line end.
TEST(KeywordList, LineBreaksInANewKeywordBecomeBlanks) {
    struct Case {
        const char* typed;
        const char* stored;  // nullptr: not added
    };
    const std::vector<Case> cases = {
        {"Methode\r\nquantitativ", "Methode quantitativ"},
        {"Zeit\nRaum\rOrt", "Zeit Raum Ort"},
        {"\r\nx", " x"},
        {"\r\n", nullptr},  // one blank: one byte
        {"staat\n", nullptr},
        {"Methode\nqualitativ", nullptr},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // The entry "Staat " with its trailing blank is what "staat\n" collides with once its LF
        // becomes a blank.
        Words keywords = {"Methode qualitativ", "staat", "Staat "};
        EXPECT_EQ(AddKeyword(keywords, c.typed), c.stored != nullptr) << c.typed;
        WriteKeywordFile(folder.Path(), keywords);
        const Words read = SplitKeywordLines(ReadWholeFile(folder.File("key.dat")));
        EXPECT_EQ(read, keywords) << c.typed;
        ASSERT_EQ(read.size(), c.stored != nullptr ? 4U : 3U) << c.typed;
        if (c.stored != nullptr) {
            EXPECT_EQ(read.back(), c.stored);
        }
    }
}

// RemoveKeyword compares the typed text, case ignored, with each entry's first word and drops only
// the first match: "METHODE" takes "Methode qualitativ" and leaves "methode", and an empty text
// takes the empty entry. The typed text itself is not cut, so "Methode qualitativ" matches no
// first word, and a prefix such as "Eth" matches nothing. The return value is true exactly when
// the list shrank.
TEST(KeywordList, RemovesTheFirstEntryWhoseFirstWordMatches) {
    struct Case {
        const char* typed;
        Words left;
    };
    const Words start = {"Ethik", "Methode qualitativ", "", "methode", "Staat"};
    const std::vector<Case> cases = {
        {"METHODE", {"Ethik", "", "methode", "Staat"}},
        {"", {"Ethik", "Methode qualitativ", "methode", "Staat"}},
        {"Methode qualitativ", start},
        {"Eth", start},
    };
    for (const Case& c : cases) {
        Words keywords = start;
        const bool removed = RemoveKeyword(keywords, c.typed);
        EXPECT_EQ(removed, keywords.size() < start.size()) << c.typed;
        EXPECT_EQ(keywords, c.left) << c.typed;
    }
}

// Offered entries are cut to their first word and dropped when that word occurs anywhere in the
// text ignoring case, as "art" inside "Der Start" shows. They are kept only when they begin with
// the filter ignoring case, umlauts included, as "ä" finding "Ärger" shows.
TEST(KeywordOffer, LeavesOutWhatTheTextHoldsAndFiltersByBeginning) {
    const Words keywords = {"art", "Messung", "Methode qualitativ", "Thema", "Ärger"};
    struct Case {
        const char* text;
        const char* filter;
        Words offered;
    };
    const std::vector<Case> cases = {
        {"Der Start", "", {"Messung", "Methode", "Thema", "Ärger"}},
        {"", "me", {"Messung", "Methode"}},
        {"", "ME", {"Messung", "Methode"}},
        {"methodisch: METHODE", "me", {"Messung"}},
        {"", "ä", {"Ärger"}},
        {"", "x", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfferedKeywords(keywords, c.text, c.filter), c.offered) << c.text << c.filter;
    }
    EXPECT_EQ(KeywordsBeginningWith(keywords, "M"), (Words{"Messung", "Methode"}));
    // The entry comes first and the text second. "Art und Weise" counts as present because only
    // its first word "Art" must occur, and an empty entry never occurs.
    EXPECT_TRUE(KeywordOccursIn("Art und Weise", "der start"));
    EXPECT_FALSE(KeywordOccursIn("", "der start"));
}

// The values fit 20 plus 26 per item, capped at 350: 5 items give 20 + 130 = 150, and 13 items
// would give 358 and get 350. The list height is 20 plus items times the given row height under
// the same cap: 3 × 17 + 20 = 71.
TEST(CombinedKeywordPanel, HeightGrowsPerItemUpTo350) {
    EXPECT_EQ(CombinedKeywordPanelHeight(0), 20);
    EXPECT_EQ(CombinedKeywordPanelHeight(5), 150);
    EXPECT_EQ(CombinedKeywordPanelHeight(12), 332);
    EXPECT_EQ(CombinedKeywordPanelHeight(13), 350);
    EXPECT_EQ(CombinedKeywordPanelHeight(20), 350);
    EXPECT_EQ(CombinedKeywordListHeight(3, 17), 71);
    EXPECT_EQ(CombinedKeywordListHeight(40, 17), 350);
}

// Each test gets six allocated table rows and a result list it fills row by row.
class CombinedKeywordsTest : public testing::Test {
  protected:
    CombinedKeywordsTest() { state_.AllocateTables(6); }

    // The note's number equals its table row. Its search text is rebuilt after the cells are set
    // so keyword matching sees the text, and the list row's kListTableRow cell tells which table
    // row the listed item sits in.
    void ListNote(int listRow, int tableRow, const std::string& text) {
        test::PutNote(state_, tableRow,
                      {std::to_string(tableRow), "Titel " + std::to_string(tableRow), "", text});
        BuildNoteSearchText(state_, tableRow);
        test::PutListRow(state_, listRow, {"N", std::to_string(tableRow), "Titel"});
        state_.ResultList.Cell(listRow, kListTableRow) = std::to_string(tableRow);
    }

    ProgramState state_;
};

// CombinedKeywords walks the given number of list rows from the top and, for each row, takes the
// first entry of KeywordList, in list order, that occurs in the row's record. An entry is passed
// over when it lies inside an entry already taken or inside the query, with case ignored both
// times.
TEST_F(CombinedKeywordsTest, EachRowGivesItsFirstNewKeyword) {
    state_.KeywordList = {"Bioethik", "Ethik", "Recht", "Staat"};
    ListNote(0, 1, "Zur Bioethik des Staates");
    ListNote(1, 2, "Nur Ethik");
    ListNote(2, 3, "Recht und Staat");
    ListNote(3, 4, "Ethik");  // beyond the grid's rows
    // Row 4 is a reference: kind "L" and kListTableRow "2" point to reference table row 2, whose
    // search text holds "Recht".
    test::PutReference(state_, 2, {"44", "1999", "", "Das Recht"});
    BuildReferenceSearchText(state_, 2);
    test::PutListRow(state_, 4, {"L", "44", "Buch"});
    state_.ResultList.Cell(4, kListTableRow) = "2";

    // "ethik" is part of the listed "bioethik"; the third row's first keyword is "Recht".
    EXPECT_EQ(CombinedKeywords(state_, 3, ""), (Words{"Bioethik", "Recht"}));
    // A keyword within the query gives way to the row's next one.
    EXPECT_EQ(CombinedKeywords(state_, 3, "bioethik"), (Words{"Staat", "Recht"}));
    // With five rows and this query, row 0 loses Bioethik, Ethik and Staat to the query, and row 1
    // loses Ethik. Row 2 gives Recht, row 3 gives nothing, and the reference in row 4 repeats
    // Recht, which is already taken.
    EXPECT_EQ(CombinedKeywords(state_, 5, "Bioethik Staat"), (Words{"Recht"}));
}

// StoreTextWithKeyword writes into the record that ViewMode, the current row and CurrentItemKey
// name together. It sets the note text or reference annotation, the change stamp from the given
// time, and that kind's sort and modified flags, leaving the other kind's flags alone.
TEST(KeywordInsert, StoresTheTextStampedIntoTheShownRecordOnly) {
    // A fixed time makes the stamp exact: its digits run from year down to minute, twelve in all.
    const QDateTime now(QDate(2026, 12, 14), QTime(11, 5));
    ProgramState state;
    state.AllocateTables(3);
    test::PutNote(state, 1, {"7", "Notiz", "202401010000", "alt"});
    test::PutReference(state, 1, {"12", "1999", "202401010000", "Anmerkung"});

    state.ViewMode = ViewKind::kNote;
    state.CurrentNoteRow = 1;
    state.CurrentItemKey = "7";
    ASSERT_TRUE(StoreTextWithKeyword(state, "alt Recht ", now));
    EXPECT_EQ(state.NoteTable.Cell(1, kNoteText), "alt Recht ");
    EXPECT_EQ(state.NoteTable.Cell(1, kNoteChanged), "202612141105");
    EXPECT_TRUE(state.NotesNeedSort);
    EXPECT_TRUE(state.NotesModified);
    EXPECT_TRUE(state.EditorTextChanged);
    EXPECT_FALSE(state.ReferencesModified);

    state.ViewMode = ViewKind::kReference;
    state.CurrentReferenceRow = 1;
    state.CurrentItemKey = "12";
    ASSERT_TRUE(StoreTextWithKeyword(state, "Anmerkung Staat ", now));
    EXPECT_EQ(state.ReferenceTable.Cell(1, kRefAnnotation), "Anmerkung Staat ");
    EXPECT_EQ(state.ReferenceTable.Cell(1, kRefChanged), "202612141105");
    EXPECT_TRUE(state.ReferencesNeedSort);
    EXPECT_TRUE(state.ReferencesModified);

    // Another record's key, a free row or row 0 take nothing.
    for (const auto& [row, key] : {std::pair{1, "99"}, std::pair{2, ""}, std::pair{0, ""}}) {
        state.CurrentReferenceRow = row;
        state.CurrentItemKey = key;
        EXPECT_FALSE(StoreTextWithKeyword(state, "fremd", now)) << row;
    }
    EXPECT_EQ(state.ReferenceTable.Cell(1, kRefAnnotation), "Anmerkung Staat ");
    EXPECT_EQ(state.ReferenceTable.Cell(2, kRefAnnotation), "");
    EXPECT_EQ(state.ReferenceTable.Cell(0, kRefAnnotation), "");
}

// MergedKeywords starts from the other copy's list and applies this copy's changes measured
// against the list on file. Entries this copy added are appended unless an entry equal to them
// ignoring case is already there. Entries this copy removed are removed, and the other copy's own
// removals stand even when this copy still holds the entry.
TEST(KeywordsTest, MergedKeywordsApplyThisCopysChangesToTheOtherCopysList) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        List onFile, mine, theirs, merged;
    };
    const Case cases[] = {
        {"both added",
         {"Recht"},
         {"Recht", "Beta"},
         {"Recht", "Alpha"},
         {"Recht", "Alpha", "Beta"}},
        {"removed here, added there",
         {"Recht", "Staat"},
         {"Staat"},
         {"Recht", "Staat", "Alpha"},
         {"Staat", "Alpha"}},
        {"added in both alike",
         {"Recht"},
         {"Recht", "staat"},
         {"Recht", "Staat"},
         {"Recht", "Staat"}},
        {"removed there, kept here", {"Recht", "Staat"}, {"Recht", "Staat"}, {"Staat"}, {"Staat"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergedKeywords(c.onFile, c.mine, c.theirs), c.merged) << c.name;
    }
}

}  // namespace
}  // namespace tq
