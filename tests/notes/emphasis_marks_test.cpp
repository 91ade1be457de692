#include <gtest/gtest.h>

#include <QString>

#include "notes/emphasis_marks.h"

namespace tq {
namespace {

TEST(EmphasisMarks, TheMarksGoAroundTheWordsAndOneBlankFollows) {
    const struct {
        QString selection;
        QString mark;
        QString textAfter;
        QString expected;
    } cases[] = {
        // A double click that took the trailing blank, and one that did not.
        {"Studierenden ", "*", "im Fach", "*Studierenden* "},
        {"Studierenden", "*", " im Fach", "*Studierenden*"},
        {"Studierenden", "**", " im Fach", "**Studierenden**"},
        // At the end of the text or before another character the blank is added, as before.
        {"Vernunft", "**", "", "**Vernunft** "},
        {"Vernunft", "*", ".", "*Vernunft* "},
        // Blanks before the word stay in front of the marks, so that no word is glued on.
        {" reine Vernunft  ", "*", "und", " *reine Vernunft*  "},
        {"Ende\n", "*", "Anfang", "*Ende*\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrapSelectionInMarks(c.selection, c.mark, c.textAfter), c.expected)
            << c.selection.toStdString();
    }
}

}  // namespace
}  // namespace tq
