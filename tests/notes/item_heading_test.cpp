#include "notes/item_heading.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(ItemHeadingTest, NoteTitleOrReferenceCaption) {
    ProgramState state;
    state.AllocateTables(10);
    state.NoteTable.Cell(3, kNoteTitle) = "Eine Notiz";
    state.ReferenceTable.Cell(4, kRefFirstAuthorLabel) = "Müller";
    state.ReferenceTable.Cell(4, kRefYear) = "2019";
    state.ReferenceTable.Cell(4, kRefTitle) = "Über Notizen";
    state.CurrentNoteRow = 3;
    state.CurrentReferenceRow = 4;
    state.ViewMode = ViewKind::kNote;
    EXPECT_EQ(CurrentItemHeading(state), "Eine Notiz");
    state.ViewMode = ViewKind::kReference;
    EXPECT_EQ(CurrentItemHeading(state), "Müller (2019) Über Notizen");
    // Before anything is shown there is no current row to read.
    state.CurrentReferenceRow = 0;
    EXPECT_EQ(CurrentItemHeading(state), "");
    state.CurrentReferenceRow = 99;
    EXPECT_EQ(CurrentItemHeading(state), "");
    state.ViewMode = ViewKind::kNote;
    state.CurrentNoteRow = 0;
    EXPECT_EQ(CurrentItemHeading(state), "");
}

TEST(ItemHeadingTest, DropsWordsUntilTheHeadingFits) {
    struct Case {
        const char* heading;
        int panelWidth;
        int fontSize;
        const char* shown;
    } cases[] = {
        // 13 - 3 = 10 pixels per byte: 100 pixels hold 10 bytes.
        {"kurz", 100, 13, "kurz"},
        {"genau zehn", 100, 13, "genau zehn"},
        {"eins zwei drei vier", 100, 13, "eins..."},
        {"eins zwei drei vier", 150, 13, "eins zwei..."},
        {"Überlegungen zum Thema", 100, 13, "Überlegungen..."},
        {"Bindestrich-Wort und mehr", 200, 13, "Bindestrich-Wort..."},
        // Nothing left to drop: the first word stays whole.
        {"Einzelwortüberschrift", 50, 13, "Einzelwortüberschrift"},
        {"a b c", 0, 13, "a..."},
        // A label font of 3 or less would divide by nothing: the heading stays as it is.
        {"eins zwei drei", 10, 3, "eins zwei drei"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortenHeading(c.heading, c.panelWidth, c.fontSize), c.shown)
            << c.heading << " in " << c.panelWidth;
    }
}

}  // namespace
}  // namespace tq
