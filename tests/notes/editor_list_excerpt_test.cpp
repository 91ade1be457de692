/*
 * Tests FollowEditorWithListExcerpt, which writes the first characters of the editor text into a
 * result-list row's excerpt-source cell when that row stands for the shown note or reference.
 * PutListRow fills the row's kind, key and title; the row follows only if its key matches
 * CurrentNoteNumber for "N" or CurrentReferenceId for "L". The function returns whether it wrote.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "notes/editor_list_excerpt.h"
#include "notes/list_records.h"

namespace tq {
namespace {

using test::PutListRow;

TEST(FollowEditorWithListExcerpt, TakesTheFirstCharactersOfTheShownItemOnly) {
    // The expected excerpt has the line break turned into a blank and holds 80 characters: "Erste
    // Zeile " (12) plus "zweite Zeile " (13) plus 55 x.
    const QString text = QStringLiteral("Erste Zeile\nzweite Zeile ") + QString(100, u'x');
    const std::string expected = "Erste Zeile zweite Zeile " + std::string(55, 'x');
    struct Case {
        const char* what;
        std::string kind;
        std::string key;
        int caret;
        bool follows;
    };
    // Caret 80 still follows and 81 does not, so only a caret within the excerpt's 80 characters
    // updates it.
    const Case cases[] = {
        {"the shown note", "N", "7", 10, true},      {"caret at 80", "N", "7", 80, true},
        {"caret at 81", "N", "7", 81, false},        {"another note", "N", "8", 10, false},
        {"the shown reference", "L", "4", 10, true}, {"another reference", "L", "5", 10, false},
        {"a row not in use", "", "", 10, false},
    };
    for (const Case& c : cases) {
        ProgramState state;
        state.CurrentNoteNumber = '7';
        state.CurrentReferenceId = '4';
        PutListRow(state, 3, {c.kind, c.key, "Titel"});
        EXPECT_EQ(FollowEditorWithListExcerpt(state, 3, c.caret, text), c.follows) << c.what;
        EXPECT_EQ(state.ResultList.Cell(3, kListExcerptSource), c.follows ? expected : "")
            << c.what;
    }
}

// An excerpt that already starts with the editor text stays as it is and the call returns false; a
// different text replaces it, and a row number beyond the list returns false.
TEST(FollowEditorWithListExcerpt, AnExcerptThatAlreadyBeginsWithItStays) {
    ProgramState state;
    state.CurrentNoteNumber = '7';
    PutListRow(state, 0, {"N", "7", "Titel"});
    state.ResultList.Cell(0, kListExcerptSource) = "Kurz und mehr";
    EXPECT_FALSE(FollowEditorWithListExcerpt(state, 0, 2, QStringLiteral("Kurz")));
    EXPECT_EQ(state.ResultList.Cell(0, kListExcerptSource), "Kurz und mehr");
    EXPECT_TRUE(FollowEditorWithListExcerpt(state, 0, 2, QStringLiteral("Lang")));
    EXPECT_EQ(state.ResultList.Cell(0, kListExcerptSource), "Lang");
    EXPECT_FALSE(FollowEditorWithListExcerpt(state, 1001, 2, QStringLiteral("Lang")));
}

}  // namespace
}  // namespace tq
