/*
 * Tests global replace. ReplaceRefusal screens a find and replacement pair. ReplaceOutsideLinkKeys
 * rewrites one text but leaves the keys of links and citation marks alone. GlobalReplace walks the
 * note and reference tables of a ProgramState and returns a GlobalReplaceCount whose titlesKept
 * feeds ReplaceClosingMessage. The fixture fills each cell with a word plus its column number, so
 * ChangedColumns reports exactly which columns a replace touched. The cases cover field choice,
 * case-sensitive left-to-right matching, refused pairs, free rows, note-title clashes, and kept
 * ids, stamps and keys with a consistent search text.
 */
#include "notes/global_replace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "notes/defined_search_text.h"
#include "notes/list_records.h"
#include "notes/search.h"
#include "notes/search_text.h"

namespace tq {
namespace {

using test::DefinedSearchText;
using test::ListedItems;
using test::PutNote;
using test::PutReference;
using ::testing::UnorderedElementsAre;

TEST(ReplaceRefusalTest, RefusesTextsThatWouldDeleteOrGrowWithTheExactMessage) {
    struct Case {
        const char* find;
        const char* replacement;
        bool refused;
    };
    // Every refused case here has an empty text, or a replacement that holds the find text with
    // the same letter case.
    const Case cases[] = {
        {"Recht", "Rechte", true},     // would grow again on every run
        {"Recht", "das Recht", true},  // the same, after other text
        {"Recht", "Unrecht", false},   // holds "recht" only
        {"Recht", "Recht", true},      // changes nothing
        {"", "Recht", true},           // nothing to find
        {"Recht", "", true},           // would delete
        {"Rechte", "Recht", false},    // the shorter word is fine
        {"recht", "Pflicht", false},   // the case is the user's choice
        {"2019", "2020", false},
    };
    for (const Case& c : cases) {
        // An empty optional means the pair may run; otherwise it carries the message shown to the
        // user.
        const std::optional<std::string_view> refusal = ReplaceRefusal(c.find, c.replacement);
        if (c.refused) {
            EXPECT_EQ(refusal, "Bitte prüfen Sie Ihre Eingaben und probieren Sie es noch einmal")
                << c.find << " -> " << c.replacement;
        } else {
            EXPECT_EQ(refusal, std::nullopt) << c.find << " -> " << c.replacement;
        }
    }
}

TEST(ReplaceOutsideLinkKeysTest, KeepsTheKeysOfLinksAndCitationMarks) {
    struct Case {
        const char* find;
        const char* replacement;
        const char* before;
        const char* after;
    };
    // The key after a scheme or "[=" stays: its digits, or for a file link the whole path up to a
    // blank or line break. Text after the key is replaced as usual, and the scheme words
    // themselves ("note", "ref") are not replaced. Matches do not overlap: "aaa" with "aa" becomes
    // "ba".
    const Case cases[] = {
        {"2019", "2020", "2019 und 2019", "2020 und 2020"},
        {"2019", "2020", "siehe note://2019_Bericht_2019 von 2019",
         "siehe note://2019_Bericht_2020 von 2020"},
        {"2019", "2020", "ref://2019_Autor_(2019)_Titel", "ref://2019_Autor_(2020)_Titel"},
        {"2019", "2020", "[=2019-Autor (2019)=] und\r\n[=2019#S. 3=]",
         "[=2019-Autor (2020)=] und\r\n[=2019#S. 3=]"},
        {"note", "Notiz", "note://5_note", "note://5_Notiz"},
        {"ref", "Ref", "ref://12 ref", "ref://12 Ref"},
        // A reference id is read from seven bytes at most.
        {"8", "9", "ref://12345678", "ref://12345679"},
        // A key at the very end of the text.
        {"12", "13", "12 [=12", "13 [=12"},
        {"aa", "b", "aaa note://1_aaa", "ba note://1_ba"},
        // A file link's whole path is its key.
        {"Ethik", "Moral", "Ethik: file://Ethik/Ethik.pdf Ethik",
         "Moral: file://Ethik/Ethik.pdf Moral"},
        {"pdf", "txt", "file://a.pdf\r\nein pdf", "file://a.pdf\r\nein txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceOutsideLinkKeys(c.before, c.find, c.replacement), c.after) << c.before;
    }
}

class GlobalReplaceTest : public testing::Test {
  protected:
    void SetUp() override { state_.AllocateTables(6); }

    // Every column of the row holds `word` and its own number, so a test sees which changed.
    static void FillRow(RecordTable& table, int row, const std::string& word) {
        // Column 0 is not filled, and ChangedColumns skips it too.
        for (int column = 1; column < table.ColumnCount(); ++column) {
            table.Cell(row, column) = word + " " + std::to_string(column);
        }
    }

    // The columns of the row whose text differs from what FillRow wrote; the search text is
    // left out, it is built anew rather than replaced in.
    static std::set<int> ChangedColumns(const RecordTable& table, int row,
                                        const std::string& word) {
        std::set<int> changed;
        for (int column = 1; column < table.ColumnCount(); ++column) {
            // The search text column is excluded because GlobalReplace builds it anew; it is not
            // replaced in place.
            if (column != kNoteSearchText &&
                table.Cell(row, column) != word + " " + std::to_string(column)) {
                changed.insert(column);
            }
        }
        return changed;
    }

    // field defaults to kAll, which replaces in every content column.
    GlobalReplaceRequest Request(std::string find, std::string replacement, bool inNotes,
                                 bool inReferences, ReplaceField field = ReplaceField::kAll) {
        return {std::move(find), std::move(replacement), inNotes, inReferences, field};
    }

    ProgramState state_;
};

TEST_F(GlobalReplaceTest, ChangesOnlyTheChosenContentColumns) {
    // Column numbers the kAll case expects to change in the reference row. Reference columns
    // missing here must keep their text even under kAll.
    const std::set<int> allContent = {2,  3,  9,  10, 11, 12, 13, 14, 15,
                                      16, 17, 18, 19, 20, 21, 22, 23, 24};
    struct Case {
        const char* name;
        bool inNotes;
        bool inReferences;
        ReplaceField field;
        std::set<int> referenceColumns;
        std::set<int> noteColumns;
    };
    const Case cases[] = {
        {"alle", true, true, ReplaceField::kAll, allContent, {kNoteTitle, kNoteText}},
        {"Zeitschrift", false, true, ReplaceField::kJournal, {kRefJournal}, {}},
        {"Verlag", false, true, ReplaceField::kPublisher, {kRefPublisher}, {}},
        {"Ort", false, true, ReplaceField::kPlace, {kRefPlace}, {}},
        // The field choice is no concern of the notes.
        {"Notizen", true, false, ReplaceField::kJournal, {}, {kNoteTitle, kNoteText}},
        {"keine", false, false, ReplaceField::kAll, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case, so one case's replacements cannot feed into the next.
        ProgramState state;
        state.AllocateTables(6);
        FillRow(state.ReferenceTable, 2, "Beck");
        FillRow(state.NoteTable, 3, "Beck");

        const GlobalReplaceCount count =
            GlobalReplace(state, Request("Beck", "Nomos", c.inNotes, c.inReferences, c.field));

        EXPECT_EQ(ChangedColumns(state.ReferenceTable, 2, "Beck"), c.referenceColumns);
        EXPECT_EQ(ChangedColumns(state.NoteTable, 3, "Beck"), c.noteColumns);
        for (const int column : c.referenceColumns) {
            EXPECT_EQ(state.ReferenceTable.Cell(2, column), "Nomos " + std::to_string(column));
        }
        // Counts are per record, not per cell: the reference row with eighteen changed columns
        // still counts 1.
        EXPECT_EQ(count.references, c.referenceColumns.empty() ? 0 : 1);
        EXPECT_EQ(count.notes, c.noteColumns.empty() ? 0 : 1);
        // Each searched table is marked modified, so these flags follow the request rather than
        // the count.
        EXPECT_EQ(state.ReferencesModified, c.inReferences);
        EXPECT_EQ(state.NotesModified, c.inNotes);
    }
}

TEST_F(GlobalReplaceTest, ATitleThatAnotherNoteHasStaysAndIsCounted) {
    // Note 2's title would become "Dritte Notiz". Note 1 already holds that title, and note 4 has
    // it apart from case and a trailing blank, so note 2 keeps its title. Notes 1 and 3 change,
    // which gives notes == 2.
    PutNote(state_, 1, {"1", "Dritte Notiz", "202401010000", "Linktest neu"});
    PutNote(state_, 2, {"2", "Linktest neu", "202401010000", "Text"});
    PutNote(state_, 3, {"3", "Linktest neu zwei", "202401010000", "Text"});
    PutNote(state_, 4, {"4", "dritte notiz ", "202401010000", "Text"});
    // Only another note's title counts, whatever its case and outer blanks.
    const GlobalReplaceCount count =
        GlobalReplace(state_, Request("Linktest neu", "Dritte Notiz", true, false));
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Dritte Notiz");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteTitle), "Linktest neu");
    EXPECT_EQ(state_.NoteTable.Cell(3, kNoteTitle), "Dritte Notiz zwei");
    EXPECT_EQ(count.notes, 2);
    EXPECT_EQ(count.titlesKept, 1);
    EXPECT_EQ(ReplaceClosingMessage(count),
              "Ein Titel blieb, wie er war: Eine Notiz mit dem neuen Titel gibt es schon");

    // A title the replace itself gave one note is taken for the next.
    ProgramState fresh;
    fresh.AllocateTables(3);
    PutNote(fresh, 1, {"1", "a-a", "202401010000", ""});
    PutNote(fresh, 2, {"2", "a-b", "202401010000", ""});
    PutNote(fresh, 3, {"3", "Ohne", "202401010000", ""});
    // Rows are taken in order: note 1 becomes "b-b" first, so note 2, which would also become
    // "b-b", keeps "a-b".
    const GlobalReplaceCount same = GlobalReplace(fresh, Request("a", "b", true, false));
    EXPECT_EQ(fresh.NoteTable.Cell(1, kNoteTitle), "b-b");
    EXPECT_EQ(fresh.NoteTable.Cell(2, kNoteTitle), "a-b");
    EXPECT_EQ(same.titlesKept, 1);
    const GlobalReplaceCount none = GlobalReplace(fresh, Request("Ohne", "Mit", true, false));
    EXPECT_EQ(none.titlesKept, 0);
    EXPECT_EQ(ReplaceClosingMessage(none), std::nullopt);
    // The message switches to the plural wording once more than one title was kept.
    EXPECT_EQ(ReplaceClosingMessage({.titlesKept = 3}),
              "3 Titel blieben, wie sie waren: Notizen mit den neuen Titeln gibt es schon");
}

TEST_F(GlobalReplaceTest, ReplacesCaseSensitivelyLeftToRightWithoutRescanning) {
    struct Case {
        const char* find;
        const char* replacement;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Rechte", "Recht", "Rechte und Rechtekette", "Recht und Rechtkette"},
        {"recht", "billig", "Recht und gerecht", "Recht und gebillig"},
        {"recht", "billig", "Recht", "Recht"},
        // What was inserted is not searched again: "aab" becomes "ab", not "b".
        {"ab", "b", "aab", "ab"},
        {"aa", "b", "aaaaa", "bba"},
        {"ä", "ae", "Bär Ärger", "Baer Ärger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // PutNote overwrites row 1 on each pass, so every case starts from its own text.
        PutNote(state_, 1, {"1", "Titel", "202401010000", c.before});
        GlobalReplace(state_, Request(c.find, c.replacement, true, false));
        EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), c.after);
    }
}

TEST_F(GlobalReplaceTest, RefusedTextsChangeAndMarkNothing) {
    FillRow(state_.ReferenceTable, 1, "Recht");
    FillRow(state_.NoteTable, 1, "Recht");
    // Each of these pairs is refused, so GlobalReplace must return zero counts before touching any
    // row.
    for (const auto& [find, replacement] :
         {std::pair{"Recht", "Rechte"}, std::pair{"Recht", ""}, std::pair{"", "Recht"}}) {
        const GlobalReplaceCount count =
            GlobalReplace(state_, Request(find, replacement, true, true));
        EXPECT_EQ(count.references + count.notes, 0);
    }
    EXPECT_TRUE(ChangedColumns(state_.ReferenceTable, 1, "Recht").empty());
    EXPECT_TRUE(ChangedColumns(state_.NoteTable, 1, "Recht").empty());
    // Unlike an accepted replace, a refused one marks neither table modified.
    EXPECT_FALSE(state_.ReferencesModified);
    EXPECT_FALSE(state_.NotesModified);
}

TEST_F(GlobalReplaceTest, FreeRowsStayAsTheyAre) {
    // A deleted record keeps some of its fields; it must not come back changed.
    FillRow(state_.ReferenceTable, 1, "Beck");
    // A row counts as free once its id (reference) or number (note) is empty, even though its
    // other cells still hold text.
    state_.ReferenceTable.Cell(1, kRefId).clear();
    FillRow(state_.NoteTable, 2, "Beck");
    state_.NoteTable.Cell(2, kNoteNumber).clear();
    FillRow(state_.ReferenceTable, 3, "Beck");

    const GlobalReplaceCount count = GlobalReplace(state_, Request("Beck", "Nomos", true, true));

    EXPECT_EQ(count.references, 1);
    EXPECT_EQ(count.notes, 0);
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefTitle), "Beck 2");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefSearchText), "Beck 4");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "Beck 3");
    EXPECT_EQ(state_.ReferenceTable.Cell(3, kRefTitle), "Nomos 2");
    // Rows never written to get no cells.
    EXPECT_FALSE(state_.ReferenceTable.HasCells(state_.TableCapacity));
    // The tables searched are marked all the same.
    EXPECT_TRUE(state_.NotesModified);
}

// Year 2019 sits in ids, stamps, edit sessions, carets and link keys, and all of these must stay.
// Only shown text changes. Note 3 holds 2019 only inside its stamp, so it is not counted. Note 5's
// only 2019 is a key, so it is not counted either, which gives notes == 2.
TEST_F(GlobalReplaceTest, AYearInEveryFieldLeavesKeysAndStampsAndIsFoundAtOnce) {
    PutReference(state_, 1,
                 {"2019", "2019", "201907011200", "Stand 2019", "Autor", "Bericht 2019"});
    RecordRow& reference = state_.ReferenceTable.Row(1);
    reference[kRefCreated] = "201901011200";
    reference[kRefEditSessions] = "2019";
    reference[kRefCaret] = "2019";
    PutNote(state_, 2, {"2019", "Notiz 2019", "201907011200", "Bericht aus 2019"});
    RecordRow& note = state_.NoteTable.Row(2);
    note[kNoteCreated] = "201901011200";
    note[kNoteEditSessions] = "2019";
    note[kNoteCaret] = "2019";
    PutNote(state_, 3, {"3", "Ohne", "201907011200", "nichts aus dem Jahr"});
    // Links and citation marks find their records by key; only what they show changes.
    PutNote(state_, 4,
            {"4", "Verweise", "201907011200", "note://2019_Notiz_2019 [=2019-Autor (2019)=]"});
    PutNote(state_, 5, {"5", "Nur Verweis", "201907011200", "ref://2019_Autor"});
    // The search builds the search texts before the replacement.
    ASSERT_EQ(SearchResultList(state_, "bericht", {}), 3);

    const GlobalReplaceCount count = GlobalReplace(state_, Request("2019", "2020", true, true));

    EXPECT_EQ(count.references, 1);
    EXPECT_EQ(count.notes, 2);
    EXPECT_EQ(reference[kRefId], "2019");
    EXPECT_EQ(reference[kRefChanged], "201907011200");
    EXPECT_EQ(reference[kRefCreated], "201901011200");
    EXPECT_EQ(reference[kRefEditSessions], "2019");
    EXPECT_EQ(reference[kRefCaret], "2019");
    EXPECT_EQ(reference[kRefYear], "2020");
    EXPECT_EQ(reference[kRefTitle], "Bericht 2020");
    EXPECT_EQ(reference[kRefAnnotation], "Stand 2020");
    EXPECT_EQ(note[kNoteNumber], "2019");
    EXPECT_EQ(note[kNoteChanged], "201907011200");
    EXPECT_EQ(note[kNoteCreated], "201901011200");
    EXPECT_EQ(note[kNoteEditSessions], "2019");
    EXPECT_EQ(note[kNoteCaret], "2019");
    EXPECT_EQ(note[kNoteTitle], "Notiz 2020");
    EXPECT_EQ(note[kNoteText], "Bericht aus 2020");
    EXPECT_EQ(state_.NoteTable.Cell(4, kNoteText), "note://2019_Notiz_2020 [=2019-Autor (2020)=]");
    EXPECT_EQ(state_.NoteTable.Cell(5, kNoteText), "ref://2019_Autor");

    // The stored search text after replacing must equal the one DefinedSearchText builds, so
    // GlobalReplace keeps it up to date itself.
    for (const auto& [isReference, row] : {std::pair{true, 1}, std::pair{false, 2}}) {
        EXPECT_EQ(SearchTextOf(state_, isReference, row),
                  DefinedSearchText(state_, isReference, row))
            << row;
    }
    // Found without the search building anything anew.
    const int r = SearchResultList(state_, "2020", {});
    // Note 5 must be absent: its only 2019 was a link key, which stayed 2019.
    EXPECT_THAT(ListedItems(state_, 0, r - 1), UnorderedElementsAre("", "L2019", "N2019", "N4"));
}

}  // namespace
}  // namespace tq
