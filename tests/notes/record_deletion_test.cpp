/*
 * Tests deleting the record shown as current: its row and search text are emptied and its table is
 * marked modified. Afterwards nothing is current, so a later commit or second deletion does
 * nothing. Deletion is refused when the shown key does not match the current row. The fixture
 * builds search texts for two notes and one reference so searching and recent listing can confirm
 * that the other records stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/editor_record.h"
#include "notes/list_records.h"
#include "notes/record_deletion.h"
#include "notes/result_list.h"
#include "notes/search.h"
#include "notes/search_text.h"

namespace tq {
namespace {

using test::ListedItems;
using test::PutNote;
using test::PutReference;

// The shown title, ellipsis included, is quoted unchanged inside the question text.
TEST(DeleteQuestionTest, NamesTheShownTitle) {
    EXPECT_EQ(DeleteQuestion("Gr\xc3\xbcnde..."),
              "Datensatz \"Gr\xc3\xbcnde...\" (unwideruflich) l\xc3\xb6schen?");
}

// Rows 1 and 2 hold notes and row 3 holds a reference, each with "Apfel" in its text, so a search
// can show what is left.
class RecordDeletionTest : public testing::Test {
  protected:
    RecordDeletionTest() {
        state_.AllocateTables(10);
        PutNote(state_, 1, {"1", "Bleibt", "202612010900", "Apfel bleibt"});
        PutNote(state_, 2, {"2", "Weg", "202612020900", "Apfel weg"});
        PutReference(state_, 3, {"3", "1999", "202612030900", "Apfel Quelle"});
        state_.ReferenceTable.Cell(3, kRefAuthors) = "Muster, Max";
        state_.ReferenceTable.Cell(3, kRefFullCitation) = "Muster (1999)";
        // Builds both kinds of search text for rows 1 to 3, including rows that hold no record of
        // that kind.
        for (int row = 1; row <= 3; ++row) {
            BuildNoteSearchText(state_, row);
            BuildReferenceSearchText(state_, row);
        }
    }

    // Sets the view, current row, key and title the way a shown record would have them; the key is
    // the row number, which matches the keys the fixture gave.
    void Show(ViewKind kind, int row) {
        state_.ViewMode = kind;
        (kind == ViewKind::kNote ? state_.CurrentNoteRow : state_.CurrentReferenceRow) = row;
        state_.CurrentItemKey = std::to_string(row);
        state_.CurrentItemTitle = std::string("Titel");
    }

    // A row counts as empty only when every column is the empty string.
    bool RowEmpty(const RecordTable& table, int row) const {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            if (!table.Cell(row, column).empty()) {
                return false;
            }
        }
        return true;
    }

    // Every item the list holds, in its order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> items;
        for (const std::string& item : ListedItems(state_, 0, kResultListRows - 1)) {
            if (!item.empty()) {
                items.push_back(item);
            }
        }
        return items;
    }

    ProgramState state_;
};

// Deletes note 2 and then reference 3 in turn on the same fixture, so the second deletion runs
// after the first.
TEST_F(RecordDeletionTest, EmptiesTheWholeRowAndLeavesTheOthers) {
    struct Case {
        ViewKind kind;
        int row;
        bool isReference;
    };
    for (const Case c : {Case{ViewKind::kNote, 2, false}, Case{ViewKind::kReference, 3, true}}) {
        Show(c.kind, c.row);
        EXPECT_TRUE(DeleteCurrentRecord(state_));
        const RecordTable& table = c.isReference ? state_.ReferenceTable : state_.NoteTable;
        EXPECT_TRUE(RowEmpty(table, c.row));
        EXPECT_EQ(SearchTextOf(state_, c.isReference, c.row), "");
        EXPECT_TRUE(c.isReference ? state_.ReferencesModified : state_.NotesModified);
    }
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Apfel bleibt");
    // Both deleted records held "Apfel", so only N1 may be found.
    SearchResultList(state_, "apfel", {});
    EXPECT_EQ(Listed(), std::vector<std::string>{"N1"});
    // A threshold of "0" lets every stamped record count as recent.
    state_.RecentThreshold.assign(1, '0');
    ListRecentItems(state_, false);
    EXPECT_EQ(Listed(), std::vector<std::string>{"N1"});
}

TEST_F(RecordDeletionTest, NothingIsCurrentAfterwardsSoNoCommitWritesIntoTheFreeRow) {
    Show(ViewKind::kNote, 2);
    state_.EditorTextChanged = true;
    ASSERT_TRUE(DeleteCurrentRecord(state_));
    EXPECT_EQ(state_.ViewMode, ViewKind::kNone);
    EXPECT_EQ(state_.CurrentNoteRow, 0);
    EXPECT_EQ(state_.CurrentItemKey, "");
    EXPECT_FALSE(state_.EditorTextChanged);
    // The commit fails because no record is current, so the freed row 2 stays empty.
    EXPECT_FALSE(CommitRecordText(state_, "getippt", 3, QDateTime::currentDateTime()));
    EXPECT_TRUE(RowEmpty(state_.NoteTable, 2));
    // A second deletion finds nothing to delete.
    EXPECT_FALSE(DeleteCurrentRecord(state_));
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteTitle), "Bleibt");
}

TEST_F(RecordDeletionTest, DeletesNothingThatIsNotShownAsCurrent) {
    Show(ViewKind::kNote, 2);
    // The key no longer names row 2, so the current note does not match what is shown.
    state_.CurrentItemKey = std::string("1");
    EXPECT_FALSE(DeleteCurrentRecord(state_));
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteTitle), "Weg");
    EXPECT_FALSE(state_.NotesModified);
}

}  // namespace
}  // namespace tq
