/*
 * Tests LinkItemsMutually. It takes two item names and appends to each item a link to the other,
 * unless the item's text already holds that link. For each item that changed, it sets the change
 * stamp from the given time, rebuilds the search text and raises its table's modified and
 * needs-sort flags. The fixture fills a five-row table pair and writes a stale search text into
 * every row, so a row that still reads that word was not rebuilt. Invalid names must leave both
 * tables and all four flags as they were.
 */
#include "notes/mutual_link.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <string>
#include <vector>

#include "notes/list_records.h"
#include "notes/search_text.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

// Formats to the stamp 202612141042 (year, month, day, hour, minute) that the tests expect in the
// changed column.
const QDateTime kLinkTime(QDate(2026, 12, 14), QTime(10, 42));
// A later time used only to show that a repeated link keeps the first stamps in place.
const QDateTime kLater(QDate(2027, 1, 2), QTime(8, 5));
// The stamp of every seeded row; a row still carrying it was not touched.
constexpr const char* kOld = "202401010000";

// Copies rows 0 to RowCount()-1 so a whole table can be compared before and after a call.
std::vector<RecordRow> Rows(const RecordTable& table) {
    std::vector<RecordRow> rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        rows.push_back(table.Row(row));
    }
    return rows;
}

// Items are named by table row, not by key: "N3" is the note numbered 12.
class MutualLinkTest : public testing::Test {
  protected:
    MutualLinkTest() {
        state_.AllocateTables(5);
        PutNote(state_, 1, {"3", "Erste Idee", kOld, "Text eins"});
        PutNote(state_, 3, {"12", "Methode", kOld, "Text drei"});
        // The spare row after the capacity is not part of the table.
        PutNote(state_, 6, {"20", "Jenseits", kOld, "Text sechs"});
        PutReference(state_, 1,
                     {"7", "1999", kOld, "Anmerkung eins", "Weber", "Wirtschaft und Gesellschaft"});
        PutReference(state_, 2,
                     {"8", "2000", kOld, "Anmerkung zwei", "Müller",
                      "Eine sehr lange Geschichte der deutschen Wissenschaftssprache"});
        // Runs from row 0 through the spare row 6, so any search text rebuilt outside the linked
        // rows would show up.
        for (int row = 0; row <= 6; ++row) {
            state_.NoteTable.Cell(row, kNoteSearchText) = "veraltet";
            state_.ReferenceTable.Cell(row, kRefSearchText) = "veraltet";
        }
    }

    // Lowers all four flags so a later call is judged only by what it sets itself.
    void ClearFlags() {
        state_.NotesModified = state_.ReferencesModified = false;
        state_.NotesNeedSort = state_.ReferencesNeedSort = false;
    }

    ProgramState state_;
};

TEST_F(MutualLinkTest, ANoteAndAReferenceLinkEachOther) {
    // N3 is note 12 and L2 is reference 8; each gets the other's link after a \n\r separator.
    ASSERT_TRUE(LinkItemsMutually(state_, "N3", "L2", kLinkTime));

    const RecordTable& notes = state_.NoteTable;
    const RecordTable& references = state_.ReferenceTable;
    // The reference is linked in its short form.
    EXPECT_EQ(notes.Cell(3, kNoteText),
              "Text drei\n\rref://8_Müller_(2000)_Eine_sehr_lange_Geschichte");
    // The note link keeps its whole title and ends with a space, while the reference link above is
    // cut after a word and has none.
    EXPECT_EQ(references.Cell(2, kRefAnnotation), "Anmerkung zwei\n\rnote://12_Methode ");
    EXPECT_EQ(notes.Cell(3, kNoteChanged), "202612141042");
    EXPECT_EQ(references.Cell(2, kRefChanged), "202612141042");
    // The note's search text is rebuilt from the title, a space, the new text and a trailing
    // space.
    EXPECT_EQ(SearchTextOf(state_, false, 3),
              MakeSearchText("Methode " + notes.Cell(3, kNoteText) + " "));
    const std::string referenceSearch = SearchTextOf(state_, true, 2);
    EXPECT_NE(referenceSearch.find("note://12_methode"), std::string::npos) << referenceSearch;
    EXPECT_EQ(referenceSearch.find("veraltet"), std::string::npos) << referenceSearch;
    // Each table that received a link is marked both modified and in need of sorting.
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(state_.ReferencesModified);
    EXPECT_TRUE(state_.NotesNeedSort);
    EXPECT_TRUE(state_.ReferencesNeedSort);

    // Nothing else is touched.
    EXPECT_EQ(notes.Cell(1, kNoteText), "Text eins");
    EXPECT_EQ(notes.Cell(1, kNoteChanged), kOld);
    EXPECT_EQ(references.Cell(1, kRefAnnotation), "Anmerkung eins");
    // Reference 7 kept its stale search text, so it was not rebuilt.
    EXPECT_EQ(references.Cell(1, kRefSearchText), "veraltet");
}

TEST_F(MutualLinkTest, ASecondCallAddsNothingAndKeepsTheStamps) {
    // Linking two references touches no note, so the note flag stays down.
    ASSERT_TRUE(LinkItemsMutually(state_, "L1", "L2", kLinkTime));
    const std::string first = state_.ReferenceTable.Cell(1, kRefAnnotation);
    const std::string second = state_.ReferenceTable.Cell(2, kRefAnnotation);
    EXPECT_EQ(first, "Anmerkung eins\n\rref://8_Müller_(2000)_Eine_sehr_lange_Geschichte");
    // At 48 bytes this link is short enough to stay whole.
    EXPECT_EQ(second, "Anmerkung zwei\n\rref://7_Weber_(1999)_Wirtschaft_und_Gesellschaft ");
    EXPECT_FALSE(state_.NotesModified);
    ClearFlags();

    // The second call still returns true, but both links are already present, so it writes
    // nothing: the stamps keep kLinkTime rather than kLater and the flags stay cleared.
    EXPECT_TRUE(LinkItemsMutually(state_, "L1", "L2", kLater));
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefAnnotation), first);
    EXPECT_EQ(state_.ReferenceTable.Cell(2, kRefAnnotation), second);
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefChanged), "202612141042");
    EXPECT_EQ(state_.ReferenceTable.Cell(2, kRefChanged), "202612141042");
    EXPECT_FALSE(state_.ReferencesModified);
    EXPECT_FALSE(state_.ReferencesNeedSort);
}

TEST_F(MutualLinkTest, OnlyTheItemLackingTheLinkChanges) {
    // Note 3 already names note 12 in the middle of its text, which counts as having the link.
    state_.NoteTable.Cell(1, kNoteText) = "Siehe note://12_Methode dort";
    ASSERT_TRUE(LinkItemsMutually(state_, "N1", "N3", kLinkTime));
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Siehe note://12_Methode dort");
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteChanged), kOld);
    // Row 1 keeps its stamp and its stale search text because nothing was added to it.
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteSearchText), "veraltet");
    EXPECT_EQ(state_.NoteTable.Cell(3, kNoteText), "Text drei\n\rnote://3_Erste_Idee ");
    EXPECT_EQ(state_.NoteTable.Cell(3, kNoteChanged), "202612141042");
    EXPECT_TRUE(state_.NotesModified);
    // Only notes were linked, so the reference flags stay down.
    EXPECT_FALSE(state_.ReferencesModified);
    EXPECT_FALSE(state_.ReferencesNeedSort);
}

TEST_F(MutualLinkTest, AnItemNamingNoUsedRowChangesNothing) {
    const std::vector<RecordRow> notesBefore = Rows(state_.NoteTable);
    const std::vector<RecordRow> referencesBefore = Rows(state_.ReferenceTable);
    // Covers row 0, the free rows 2 and 3, the spare row 6 past the capacity, row 7, an unknown or
    // lower-case prefix, a missing or non-numeric row and the empty name.
    const char* const invalid[] = {"N0", "N2", "N6", "N7", "L3", "X1", "N", "Nabc", "n1", ""};
    for (const char* item : invalid) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(LinkItemsMutually(state_, item, "L1", kLinkTime));
        EXPECT_FALSE(LinkItemsMutually(state_, "N1", item, kLinkTime));
        // Each name is refused whether it comes first, second or both times, and no call may leave
        // a trace in the tables or the flags.
        EXPECT_FALSE(LinkItemsMutually(state_, item, item, kLinkTime));
        EXPECT_TRUE(Rows(state_.NoteTable) == notesBefore);
        EXPECT_TRUE(Rows(state_.ReferenceTable) == referencesBefore);
        EXPECT_FALSE(state_.NotesModified);
        EXPECT_FALSE(state_.ReferencesModified);
        EXPECT_FALSE(state_.NotesNeedSort);
        EXPECT_FALSE(state_.ReferencesNeedSort);
    }
}

}  // namespace
}  // namespace tq
