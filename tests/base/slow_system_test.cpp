/*
 * WaitForSlowSystem shows a status notice, waits in six pauses of 2500 ms (15 seconds in all), and
 * then sends "..." with false in its place. RetryAfterSlowSystemPause runs an action and, when it
 * throws, waits that way and runs it once more, letting a second failure through. A FileRefused
 * goes straight to the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/slow_system.h"
#include "support/fake_seams.h"

namespace tq {
namespace {

TEST(SlowSystem, PauseShowsTheNoticeForFifteenSecondsThenHidesIt) {
    test::FakeSeams seams;
    EXPECT_TRUE(WaitForSlowSystem(seams));
    EXPECT_EQ(seams.pauses, std::vector<int>(6, 2500));
    const std::vector<std::pair<std::string, bool>> expected{
        {"Das System ist gerade etwas langsam...", true}, {"...", false}};
    EXPECT_EQ(seams.statusBubbles, expected);
}

TEST(SlowSystem, RetryRunsOnceMoreAfterAFailureAndOnlyThen) {
    test::FakeSeams seams;
    int calls = 0;
    RetryAfterSlowSystemPause(seams, [&] {
        if (++calls == 1) {
            throw std::runtime_error("busy");
        }
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seams.pauses.size(), 6u);

    test::FakeSeams calm;
    calls = 0;
    RetryAfterSlowSystemPause(calm, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(calm.pauses.empty());

    calls = 0;
    // Here the first failure still pauses and retries, so the second throw is the one that
    // escapes.
    EXPECT_THROW(RetryAfterSlowSystemPause(calm,
                                           [&] {
                                               ++calls;
                                               throw std::runtime_error("gone");
                                           }),
                 std::runtime_error);
    EXPECT_EQ(calls, 2);

    // A refusal stays one: it reaches the caller without the pause.
    test::FakeSeams refusing;
    calls = 0;
    EXPECT_THROW(RetryAfterSlowSystemPause(refusing,
                                           [&] {
                                               ++calls;
                                               throw FileRefused("Verknüpfung");
                                           }),
                 FileRefused);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(refusing.pauses.empty());
}

}  // namespace
}  // namespace tq
