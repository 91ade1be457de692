#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>

#include "notes/list_records.h"
#include "notes/search.h"
#include "notes/search_text.h"
#include "notes/search_text_build.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

// Enough rows for the build to share them among several threads.
constexpr int kBuildRows = 30000;
constexpr int kHeldRow = 12345;

const char* const kBuildWords[] = {"Zebrafink", "Göttingen", "straße", "KANT", "Öl", "hume"};

std::string BuildWord(int row, int step) {
    return kBuildWords[static_cast<size_t>((row / step) % 6)];
}

// Before each text is stored: counts it, and holds the thread at the note of kHeldRow until the
// build is asked to stop, once `held` is counted down for the test.
SearchTextBuild::RowCallback HoldAtHeldRow(std::latch& held, std::atomic<int>* stored = nullptr) {
    return [&held, stored](bool isReference, int row, const std::atomic<bool>& stop) {
        if (stored != nullptr) {
            ++*stored;
        }
        if (!isReference && row == kHeldRow) {
            held.count_down();
            while (!stop) {
                std::this_thread::yield();
            }
        }
    };
}

// Notes and references with words in upper and lower case, some rows deleted with fields left,
// and some search texts built and kept through a change before the start, as the window leaves
// them.
ProgramState StateToBuild() {
    ProgramState state;
    state.AllocateTables(kBuildRows + 10);
    for (int row = 1; row <= kBuildRows; ++row) {
        const std::string number = row % 17 == 0 ? "" : std::to_string(row);
        PutNote(state, row,
                {number, BuildWord(row, 1) + " " + std::to_string(row), "202401010000",
                 BuildWord(row, 7) + "-" + BuildWord(row, 3) + "\n" + BuildWord(row, 11)});
        PutReference(state, row,
                     {number, "2001", "202401010000", BuildWord(row, 5), BuildWord(row, 2),
                      BuildWord(row, 13)});
    }
    state.SearchIndexCursor = 0;
    IndexNextRows(state, 100);
    KeepSearchTextBeforeChange(state, false, 50, kNoteText);
    state.NoteTable.Cell(50, kNoteText) = "Göttingen neu";
    state.SearchIndexCursor = 1;
    return state;
}

void ExpectSameSearchTexts(const ProgramState& built, const ProgramState& expected) {
    for (int row = 0; row <= expected.TableCapacity; ++row) {
        for (const bool isReference : {false, true}) {
            ASSERT_EQ(SearchTextOf(built, isReference, row),
                      SearchTextOf(expected, isReference, row))
                << row << (isReference ? " reference" : " note");
        }
    }
}

// The first search after a build ahead lists what it lists when it builds the texts itself.
void ExpectSameFirstSearches(const ProgramState& afterBuild) {
    for (const char* query : {"zebrafink", "Göttingen straße", "öl -kant", "hume 2001"}) {
        ProgramState withBuild = afterBuild;
        ProgramState without = StateToBuild();
        EXPECT_EQ(SearchResultList(withBuild, query, {}), SearchResultList(without, query, {}))
            << query;
        for (int row = 0; row < kResultListRows; ++row) {
            ASSERT_EQ(withBuild.ResultList.Row(row), without.ResultList.Row(row))
                << query << " row " << row;
        }
        ExpectSameSearchTexts(withBuild, without);
    }
}

TEST(SearchTextBuild, BuildsWhatTheSearchWouldBuildAndLeavesItNothingToDo) {
    ProgramState state = StateToBuild();
    {
        SearchTextBuild build;
        build.Start(state);
        build.Finish();
        EXPECT_FALSE(build.Running());
    }
    EXPECT_EQ(state.SearchIndexCursor, state.TableCapacity);
    ProgramState expected = StateToBuild();
    IndexNextRows(expected, expected.TableCapacity);
    ExpectSameSearchTexts(state, expected);

    state.SearchIndexCursor = 1;
    int built = -1;
    IndexNextRows(state, state.TableCapacity, &built);
    EXPECT_EQ(built, 0);
    state.SearchIndexCursor = state.TableCapacity;
    ExpectSameFirstSearches(state);
}

// A build stopped halfway keeps what it built, leaves the cursor, and the search does the rest.
TEST(SearchTextBuild, StoppedHalfwayTheSearchFindsTheSame) {
    ProgramState state = StateToBuild();
    std::latch held(1);
    std::atomic<int> stored = 0;
    SearchTextBuild build(HoldAtHeldRow(held, &stored));
    build.Start(state);
    held.wait();
    build.Stop();
    EXPECT_FALSE(build.Running());
    EXPECT_EQ(state.SearchIndexCursor, 1);
    EXPECT_GT(stored.load(), 0);
    EXPECT_LT(stored.load(), 2 * kBuildRows - 100);
    ExpectSameFirstSearches(state);
}

TEST(SearchTextBuild, EndsAHeldBuildWhenItEnds) {
    ProgramState state = StateToBuild();
    std::latch held(1);
    {
        SearchTextBuild build(HoldAtHeldRow(held));
        build.Start(state);
        held.wait();
    }
    ExpectSameFirstSearches(state);
}

}  // namespace
}  // namespace tq
