#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/list_records.h"
#include "notes/search_text.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

TEST(MakeSearchText, AppendsTheCleanedLowerCase) {
    struct Case {
        std::string text;
        std::string searchText;
    };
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
    EXPECT_EQ(state.NoteTable.Cell(2, kNoteSearchText), "Titel Ein Text  titel ein text ");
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
    EXPECT_EQ(reference[kRefSearchText], "7TitelNotiz122001KantZitat 7titelnotiz122001kantzitat");
}

TEST(BuildSearchText, EditingAReferenceKeepsItsSearchTextTheSameSize) {
    ProgramState state;
    state.AllocateTables(3);
    PutReference(state, 1, {"7", "2001", "202401010000", "Erste Notiz", "Kant", "Titel"});
    std::vector<size_t> sizes;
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
    BuildNoteSearchText(state, 1);
    BuildReferenceSearchText(state, 1);
    EXPECT_EQ(state.NoteTable.Cell(1, kNoteSearchText), "");
    EXPECT_EQ(state.ReferenceTable.Cell(1, kRefSearchText), "");
}

class IndexNextRowsTest : public ::testing::Test {
  protected:
    static constexpr int kCapacity = 10;

    void SetUp() override {
        state.AllocateTables(kCapacity);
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
            EXPECT_EQ(note.empty(), reference.empty()) << row;
            if (!note.empty()) {
                rows.push_back(row);
            }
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
    IndexNextRows(state, kCapacity);
    for (int row = 1; row <= kCapacity; ++row) {
        const std::string number = std::to_string(row);
        ASSERT_EQ(state.NoteTable.Cell(row, kNoteSearchText), MakeSearchText("Ä" + number + " x "));
        ASSERT_EQ(state.ReferenceTable.Cell(row, kRefSearchText), MakeSearchText(number));
    }
}

}  // namespace
}  // namespace tq
