/*
 * Tests how search texts are made and kept. MakeSearchText writes a text, a blank and its
 * lower-cased, cleaned copy. BuildNoteSearchText and BuildReferenceSearchText feed it a row's
 * joined fields, and IndexNextRows builds rows from SearchIndexCursor on. RebuildTest runs each
 * program writer on an indexed row and checks whether the writer left the old text for the indexer
 * or built the new one; the last tests cover the pin read from a built text and LowerHalfStart.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "notes/defined_search_text.h"
#include "notes/editor_record.h"
#include "notes/list_records.h"
#include "notes/mutual_link.h"
#include "notes/search_text.h"
#include "storage/stamp_sort.h"
#include "storage/words.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

TEST(MakeSearchText, AppendsTheCleanedLowerCase) {
    struct Case {
        std::string text;
        std::string searchText;
    };
    // Each result is the text, a blank and the lower half, so an empty text gives one blank. The
    // hyphen and newline become blanks and "¤\f" ends as one blank. Of "\r\n", the \r stays and
    // the \n becomes a blank. Bytes that are not UTF-8 pass through unchanged while ASCII letters
    // are lowered.
    const Case cases[] = {
        {"", " "},
        {"Die Straße-Bahn\nÄRGER¤\f", "Die Straße-Bahn\nÄRGER¤\f die straße bahn ärger "},
        {"a\r\nB", "a\r\nB a\r b"},
        {"A\xFF"
         "B\xC3",
         "A\xFF"
         "B\xC3 a\xFF"
         "b\xC3"},
    };
    for (const auto& [text, searchText] : cases) {
        EXPECT_EQ(MakeSearchText(text), searchText) << text;
    }
}

TEST(BuildSearchText, NoteTitleAndTextWithBlanks) {
    ProgramState state;
    state.AllocateTables(3);
    PutNote(state, 2, {"7", "Titel", "202401010000", "Ein Text"});
    BuildNoteSearchText(state, 2);
    // The joined input is title, blank, text, blank, so MakeSearchText's own blank makes two
    // blanks before the lower half.
    EXPECT_EQ(SearchTextOf(state, false, 2), "Titel Ein Text  titel ein text ");
}

TEST(BuildSearchText, ReferenceFieldsJoinedWithoutTheSearchTextItself) {
    ProgramState state;
    state.AllocateTables(3);
    PutReference(state, 1, {"7", "2001", "", "Notiz", "Kant", "Titel"});
    RecordRow& reference = state.ReferenceTable.Row(1);
    reference[kRefSearchText] = "ALT";
    reference[kRefCaret] = "12";
    reference[kRefFullCitation] = "Zitat";
    BuildReferenceSearchText(state, 1);
    EXPECT_EQ(SearchTextOf(state, true, 1),
              "7TitelNotiz122001KantZitat 7titelnotiz122001kantzitat");
}

TEST(BuildSearchText, EditingAReferenceKeepsItsSearchTextTheSameSize) {
    ProgramState state;
    state.AllocateTables(3);
    PutReference(state, 1, {"7", "2001", "202401010000", "Erste Notiz", "Kant", "Titel"});
    std::vector<size_t> sizes;
    // All three annotations are 11 bytes, so equal sizes show that each build replaces the search
    // text instead of adding to the previous one.
    for (const char* annotation : {"Erste Notiz", "Zweite Note", "Dritte Note"}) {
        state.ReferenceTable.Cell(1, kRefAnnotation) = annotation;
        BuildReferenceSearchText(state, 1);
        sizes.push_back(state.ReferenceTable.Cell(1, kRefSearchText).size());
    }
    EXPECT_EQ(sizes, std::vector<size_t>(3, sizes.front()));
}

TEST(BuildSearchText, RowsNotInUseGetNone) {
    ProgramState state;
    state.AllocateTables(3);
    // Deleted records that kept some of their fields and an old search text.
    PutNote(state, 1, {"", "Titel", "202401010000", "Text"});
    state.NoteTable.Cell(1, kNoteSearchText) = "Titel Text";
    PutReference(state, 1, {"", "2001", "", "Notiz", "Kant", "Titel"});
    state.ReferenceTable.Cell(1, kRefSearchText) = "Kant Titel";
    // An empty note number and an empty reference id mark the rows as not in use, so their old
    // search texts are cleared, not rebuilt.
    BuildNoteSearchText(state, 1);
    BuildReferenceSearchText(state, 1);
    EXPECT_EQ(state.NoteTable.Cell(1, kNoteSearchText), "");
    EXPECT_EQ(state.ReferenceTable.Cell(1, kRefSearchText), "");
    // The rows kept free for new records are never written to by the index.
    IndexNextRows(state, 3);
    EXPECT_FALSE(state.NoteTable.HasCells(2));
    EXPECT_FALSE(state.ReferenceTable.HasCells(3));
}

class IndexNextRowsTest : public ::testing::Test {
  protected:
    static constexpr int kCapacity = 10;

    void SetUp() override {
        state.AllocateTables(kCapacity);
        // Rows 0 to 11 all hold records numbered from 1, so row 0 and row 11, past the capacity,
        // are in use too; only the index's bounds keep it away from row 11.
        for (int row = 0; row <= kCapacity + 1; ++row) {
            PutNote(state, row, {std::to_string(row + 1), "T", "", "x"});
            PutReference(state, row, {std::to_string(row + 1), "", "", "", "", "T"});
        }
    }

    // The rows whose search texts were built since the last call; forgets them.
    std::vector<int> BuiltRows() {
        std::vector<int> rows;
        for (int row = 0; row < state.NoteTable.RowCount(); ++row) {
            std::string& note = state.NoteTable.Cell(row, kNoteSearchText);
            std::string& reference = state.ReferenceTable.Cell(row, kRefSearchText);
            // A row's note and reference are built together, so their texts are empty or non-empty
            // at the same time.
            EXPECT_EQ(note.empty(), reference.empty()) << row;
            if (!note.empty()) {
                rows.push_back(row);
            }
            // Clearing lets the next call see only what was built after it.
            note.clear();
            reference.clear();
        }
        return rows;
    }

    ProgramState state;
};

TEST_F(IndexNextRowsTest, BuildsFromTheCursorOnAndRebuildsTheLastRowNextTime) {
    struct Step {
        int rows;
        std::vector<int> built;
        int cursor;
    };
    // From cursor 0, a count of 4 builds rows 0 to 4 and leaves the cursor at 4, and the next call
    // starts again at row 4, the last one built. A negative count still rebuilds the cursor row.
    // Once the cursor reaches the capacity nothing is built, not even row 10.
    const Step steps[] = {
        {4, {0, 1, 2, 3, 4}, 4},
        {3, {4, 5, 6, 7}, 7},
        {-5, {7}, 7},              // never backwards
        {100, {7, 8, 9, 10}, 10},  // stops at the capacity
        {5, {}, 10},               // then nothing more
    };
    ASSERT_EQ(state.SearchIndexCursor, 0);
    for (const Step& step : steps) {
        EXPECT_TRUE(IndexNextRows(state, step.rows));
        EXPECT_EQ(BuiltRows(), step.built) << "after " << step.rows;
        EXPECT_EQ(state.SearchIndexCursor, step.cursor) << "after " << step.rows;
    }
}

TEST_F(IndexNextRowsTest, RestartsFromTheRowTheCursorIsSetTo) {
    state.SearchIndexCursor = kCapacity;
    IndexNextRows(state, 1000);
    EXPECT_EQ(BuiltRows(), std::vector<int>());
    // Row 0 is not rebuilt when the cursor starts at 1.
    state.SearchIndexCursor = 1;
    IndexNextRows(state, 1000);
    EXPECT_EQ(BuiltRows(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// A full index at start-up is shared out among threads; the ranges must meet without a gap.
TEST(IndexNextRows, ALongRunBuildsEveryRow) {
    ProgramState state;
    constexpr int kCapacity = 40000;
    state.AllocateTables(kCapacity);
    for (int row = 1; row <= kCapacity; ++row) {
        PutNote(state, row, {std::to_string(row), "Ä" + std::to_string(row), "", "x"});
        PutReference(state, row, {std::to_string(row), "", "", "", "", ""});
    }
    // One call covers 40000 rows, and each row's text must match MakeSearchText of its own fields,
    // so no row between ranges is skipped or given another row's text.
    IndexNextRows(state, kCapacity);
    for (int row = 1; row <= kCapacity; ++row) {
        const std::string number = std::to_string(row);
        ASSERT_EQ(SearchTextOf(state, false, row), MakeSearchText("Ä" + number + " x "));
        ASSERT_EQ(SearchTextOf(state, true, row), MakeSearchText(number));
    }
}

// What a change leaves as the search text until the indexer passes the row.
enum class Meanwhile { kAsBefore, kAsBeforeWithTheNewTitle, kAsNow };

// Note 7 in row 2 is shown in the editor, or reference 12 in row 1.
class RebuildTest : public ::testing::Test {
  protected:
    // Reference 1 has caret 4, which the "same caret" case stores again.
    void SetUp() override {
        state.AllocateTables(kCapacity);
        PutNote(state, 1, {"3", "Erste", "202401010000", "alt eins"});
        PutNote(state, 2, {"7", "Zweite", "202301010000", "alt zwei"});
        PutNote(state, 3, {"9", "Dritte", "202201010000", "alt drei"});
        PutReference(state, 1, {"12", "1999", "202401010000", "Anmerkung", "Kant", "Kritik"});
        PutReference(state, 2, {"13", "2001", "202501010000", "Notiz", "Hume", "Treatise"});
        state.ReferenceTable.Cell(1, kRefCaret) = "4";
    }

    void Show(bool isReference) {
        state.ViewMode = isReference ? ViewKind::kReference : ViewKind::kNote;
        state.CurrentNoteRow = 2;
        state.CurrentReferenceRow = 1;
        state.CurrentItemKey = isReference ? "12" : "7";
    }

    // How many search texts the indexer builds from row 1 on, as after the start-up.
    int BuiltFromTheStart() {
        state.SearchIndexCursor = 1;
        int built = -1;
        EXPECT_TRUE(IndexNextRows(state, state.TableCapacity, &built));
        return built;
    }

    static constexpr int kCapacity = 6;
    ProgramState state;
};

TEST_F(RebuildTest, UnchangedRowsAreNotBuiltAgain) {
    state.SearchIndexCursor = 0;
    int built = -1;
    IndexNextRows(state, state.TableCapacity, &built);
    // Three notes and two references give five texts on the first run and none when nothing has
    // changed.
    EXPECT_EQ(built, 5);
    EXPECT_EQ(BuiltFromTheStart(), 0);
    EXPECT_EQ(BuiltFromTheStart(), 0);
    // A row whose search text is gone is built again, however the cursor came there.
    state.NoteTable.Cell(3, kNoteSearchText).clear();
    EXPECT_EQ(BuiltFromTheStart(), 1);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(SearchTextOf(state, false, row), test::DefinedSearchText(state, false, row));
    }
}

TEST_F(RebuildTest, EveryWriterLeavesTheRowToBeBuiltOrBuildsIt) {
    const QDateTime now(QDate(2026, 12, 14), QTime(10, 42));
    struct Case {
        const char* what;
        bool isReference;
        int row;
        std::function<void(ProgramState&)> change;
        Meanwhile meanwhile;
        int built;  // by the indexer afterwards
    };
    // kAsBefore means the writer kept the old text and the indexer builds it once more; kAsNow
    // means the writer built it and the indexer has nothing to do. A reference's search text holds
    // its caret but a note's does not, so a new caret on note 7 leaves nothing to build, while a
    // new caret on reference 12 leaves its text to be built.
    const Case cases[] = {
        {"insertion", false, 2, [](ProgramState& s) { StoreInsertedText(s, "Neu Eingefügt"); },
         Meanwhile::kAsBefore, 1},
        {"commit", false, 2,
         [&now](ProgramState& s) { CommitRecordText(s, "Neu Getippt", 3, now); }, Meanwhile::kAsNow,
         0},
        {"commit of the same text", true, 1,
         [&now](ProgramState& s) { CommitRecordText(s, "Anmerkung", 9, now); },
         Meanwhile::kAsBefore, 1},
        {"caret of a note", false, 2, [](ProgramState& s) { StoreCaretPosition(s, 5); },
         Meanwhile::kAsNow, 0},
        {"caret of a reference", true, 1, [](ProgramState& s) { StoreCaretPosition(s, 5); },
         Meanwhile::kAsBefore, 1},
        {"same caret", true, 1, [](ProgramState& s) { StoreCaretPosition(s, 4); },
         Meanwhile::kAsNow, 0},
        {"touch of a reference", true, 1, [&now](ProgramState& s) { TouchCurrentRecord(s, now); },
         Meanwhile::kAsBefore, 1},
        {"rename", false, 2,
         [&now](ProgramState& s) { RenameCurrentNote(s, "Neuer Titel", "alt zwei", 0, now); },
         Meanwhile::kAsBeforeWithTheNewTitle, 1},
        {"rename with a new text", false, 2,
         [&now](ProgramState& s) { RenameCurrentNote(s, "Neuer Titel", "neu", 0, now); },
         Meanwhile::kAsNow, 0},
        {"mutual link", true, 1, [&now](ProgramState& s) { LinkItemsMutually(s, "L1", "N2", now); },
         Meanwhile::kAsNow, 0},
        {"sort", false, 2, [](ProgramState& s) { SortTableByStamp(s, RecordKind::kNote, 1); },
         Meanwhile::kAsNow, 0},
        {"growth", false, 2, [](ProgramState& s) { s.EnlargeTables(10); }, Meanwhile::kAsNow, 0},
    };
    for (const Case& c : cases) {
        // Each case starts again from the fixture's rows, then indexes them in full.
        SetUp();
        Show(c.isReference);
        state.SearchIndexCursor = 0;
        IndexNextRows(state, state.TableCapacity);
        const std::string before = SearchTextOf(state, c.isReference, c.row);
        c.change(state);
        std::string meanwhile = test::DefinedSearchText(state, c.isReference, c.row);
        if (c.meanwhile == Meanwhile::kAsBefore) {
            meanwhile = before;
        } else if (c.meanwhile == Meanwhile::kAsBeforeWithTheNewTitle) {
            meanwhile = before;
            // A rename that keeps the text appends the new title, lower-cased and cleaned, to the
            // kept text until the indexer passes the row.
            AppendLowerCleanFieldValue(meanwhile, "Neuer Titel");
        }
        EXPECT_EQ(SearchTextOf(state, c.isReference, c.row), meanwhile) << c.what;
        EXPECT_EQ(BuiltFromTheStart(), c.built) << c.what;
        // After indexing, every used row holds its defined search text and every unused row holds
        // none, whatever the writer touched.
        for (const bool isReference : {false, true}) {
            for (int row = 1; row <= state.TableCapacity; ++row) {
                const bool used =
                    (isReference ? state.ReferenceTable : state.NoteTable).IsUsed(row);
                EXPECT_EQ(SearchTextOf(state, isReference, row),
                          used ? test::DefinedSearchText(state, isReference, row) : "")
                    << c.what << ", row " << row;
            }
        }
    }
}

// The search takes the pin from the built search text; a change of the text must show at once.
TEST_F(RebuildTest, PinnedFollowsTheTextAsItIs) {
    Show(false);
    const RecordRow& note = state.NoteTable.Row(2);
    for (const char* text : {"#pin# oben", "nicht mehr", "wieder #pin#"}) {
        StoreInsertedText(state, text);
        // The pin is right straight after the insertion, before any rebuild, and stays right after
        // it.
        EXPECT_EQ(IsPinned(note, note[kNoteText]), text[0] != 'n') << text;
        BuiltFromTheStart();
        EXPECT_EQ(IsPinned(note, note[kNoteText]), text[0] != 'n') << text;
    }
}

// Only a search text built from the cells as they are tells the pin; one kept through a change
// or not yet built tells nothing, and the text must be read.
TEST_F(RebuildTest, ThePinIsRememberedOnlyByASearchTextBuiltFromTheCellsAsTheyAre) {
    Show(false);
    const RecordRow& note = state.NoteTable.Row(2);
    // SetUp built no search text, so no pin is remembered yet.
    EXPECT_EQ(RememberedPin(note), std::nullopt);
    for (const char* text : {"#pin# oben", "nicht mehr", "wieder #pin#"}) {
        BuiltFromTheStart();
        StoreInsertedText(state, text);
        // The insertion keeps the old search text, which then tells nothing about the pin.
        EXPECT_EQ(RememberedPin(note), std::nullopt) << text;
        BuiltFromTheStart();
        EXPECT_EQ(RememberedPin(note), std::optional<bool>(text[0] != 'n')) << text;
    }
}

// The start of the lower-cased half, which a term across the blank needs, is the start of the
// whole lower-cased half: also where a character grows or shrinks, a currency sign goes, bytes
// are not UTF-8, or a piece is long or empty.
TEST(LowerHalfStart, IsTheStartOfTheWholeLowerHalf) {
    const std::string longPiece = std::string(300, 'X') + "ẞ¤\xC3";
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"", "Ä", ""},
        {"ẞẞẞ", "¤¤¤¤¤¤¤¤¤¤Ab", "Cd"},
        {"\xC3",
         "\x84"
         "B",
         "\xE2\x84", "\xAAK"},
        {longPiece, "Ende"},
        {"Titel ", "Text mit \u212A und \u023A"},
    };
    std::string whole;
    std::string start;
    for (const std::vector<std::string_view>& pieces : cases) {
        // LowerHalf gives the whole lower half. LowerHalfStart must return the same bytes for
        // every prefix length, and for lengths up to two bytes past the end it must return the
        // whole half; whole and start are buffers reused across cases.
        const std::string lower(LowerHalf(pieces, whole));
        for (size_t bytes = 0; bytes <= lower.size() + 2; ++bytes) {
            EXPECT_EQ(LowerHalfStart(pieces, bytes, start), lower.substr(0, bytes))
                << lower << " / " << bytes;
        }
    }
}

}  // namespace
}  // namespace tq
