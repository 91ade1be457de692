#include "notes/gui/recent_items_ahead.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <string>

#include "notes/list_records.h"
#include "notes/result_list.h"

namespace tq {
namespace {

using test::ListedItems;

// The application's loop runs until it has waited for an event, as in the pause of the start-up.
void LetTheLoopWait() {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

// Enough records for a threshold, with pinned and hidden ones among them.
ProgramState RecordsOfAFolder() {
    ProgramState state;
    state.AllocateTables(700);
    for (int row = 1; row <= 600; ++row) {
        const std::string text = row % 50 == 0 ? "#pin#" : row % 7 == 0 ? "x #hide#" : "Text";
        test::PutNote(state, row,
                      {std::to_string(row), "Notiz " + std::to_string(row),
                       "2024" + std::to_string(10000000 + row * 10), text});
    }
    for (int row = 1; row <= 100; ++row) {
        test::PutReference(state, row,
                           {std::to_string(row), "2001", "2023" + std::to_string(10000000 + row)});
    }
    return state;
}

TEST(RecentItemsAhead, ReadsWhileTheLoopWaitsAndListsWhatAReadNowLists) {
    ProgramState state = RecordsOfAFolder();
    ProgramState readNow = state;
    RecentItemsAhead ahead(state);

    ahead.StartWhenIdle();
    LetTheLoopWait();
    const std::optional<RecentItemsRead> read = ahead.Take();

    ASSERT_TRUE(read.has_value());
    const int n = ListRecentItems(state, false, *read);
    EXPECT_EQ(ListRecentItems(readNow, false), n);
    EXPECT_GT(n, 20);
    EXPECT_EQ(ListedItems(state, 0, n), ListedItems(readNow, 0, n));
    EXPECT_EQ(state.RecentThreshold, readNow.RecentThreshold);
    EXPECT_EQ(state.NoteCount, 600);
    EXPECT_EQ(state.ReferenceCount, 100);
    EXPECT_FALSE(ahead.Take().has_value()) << "a read is given once";
}

TEST(RecentItemsAhead, GivesNothingAfterARecordChangedOrWhenTakenBeforeTheLoopWaited) {
    {
        ProgramState state = RecordsOfAFolder();
        RecentItemsAhead ahead(state);
        ahead.StartWhenIdle();
        LetTheLoopWait();
        // What a handler does after the read, as an edit does.
        state.NoteTable.Cell(600, kNoteText) = "#hide#";
        MarkModified(state, RecordKind::kNote);
        EXPECT_FALSE(ahead.Take().has_value());
    }
    {
        ProgramState state = RecordsOfAFolder();
        RecentItemsAhead ahead(state);
        ahead.StartWhenIdle();
        EXPECT_FALSE(ahead.Take().has_value());
        // Given up: the loop's wait begins no read that a later take would find.
        LetTheLoopWait();
        EXPECT_FALSE(ahead.Take().has_value());
    }
}

}  // namespace
}  // namespace tq
