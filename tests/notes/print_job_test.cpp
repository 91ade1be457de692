/*
 * Tests the check PrintedDocument makes before printing. For a list longer than
 * kListRowsPrintedWithoutAsking it asks through FakeSeams and builds the RTF lines only on a yes.
 * Otherwise it returns no value.
 */
#include "notes/print_job.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/fake_seams.h"

namespace tq {
namespace {

// A list above the limit is printed only on "ja"; every other choice is printed at once.
TEST(PrintedDocument, AsksBeforeAVeryLongListAndPrintsOnlyOnYes) {
    struct Case {
        PrintContent content;
        int listRows;
        std::deque<int> answers;
        bool asked;
        bool printed;
    };
    // Answers are button indices: 1 prints and 0 refuses. An empty queue also leaves the list
    // unprinted, while a list of exactly the limit prints without a question.
    const Case cases[] = {
        {PrintContent::kShownItem, 500, {}, false, true},
        {PrintContent::kOutline, 500, {}, false, true},
        {PrintContent::kListedItems, kListRowsPrintedWithoutAsking, {}, false, true},
        {PrintContent::kListedItems, kListRowsPrintedWithoutAsking + 1, {1}, true, true},
        {PrintContent::kListedItems, kListRowsPrintedWithoutAsking + 1, {0}, true, false},
        {PrintContent::kListedItems, kListRowsPrintedWithoutAsking + 1, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listRows);
        ProgramState state;
        state.AllocateTables(4);
        test::FakeSeams seams;
        seams.buttonAnswers = c.answers;
        const OutlineTree outline;
        PrintChoice choice;
        choice.content = c.content;
        // Only the row count varies between the cases, and the outline stays empty.
        const auto lines = PrintedDocument(state, seams, choice, {"", c.listRows, outline});
        EXPECT_EQ(!seams.buttonQuestions.empty(), c.asked);
        ASSERT_EQ(lines.has_value(), c.printed);
        if (c.printed) {
            // Every printed document begins with the RTF header line.
            EXPECT_EQ(lines->front(), "{\\rtf1\\ansi ");
        }
    }
}

}  // namespace
}  // namespace tq
