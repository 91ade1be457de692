#include "platform/termination_signal.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <csignal>
#include <stdexcept>

namespace tq {
namespace {

// Counts deliveries of a handler installed before the watcher, to see it come back.
volatile std::sig_atomic_t gEarlierHandlerCalls = 0;
extern "C" void EarlierHandler(int) {
    gEarlierHandlerCalls = gEarlierHandlerCalls + 1;
}

// Installs a known handler for the test and puts the one before it back afterwards.
class TerminationSignalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gEarlierHandlerCalls = 0;
        struct sigaction action = {};
        action.sa_handler = EarlierHandler;
        sigemptyset(&action.sa_mask);
        ASSERT_EQ(sigaction(SIGTERM, &action, &outer_), 0);
    }
    void TearDown() override { sigaction(SIGTERM, &outer_, nullptr); }

  private:
    struct sigaction outer_ = {};
};

TEST_F(TerminationSignalTest, ArrivesThroughTheEventLoopAndTheProcessGoesOn) {
    TerminationSignal watcher;
    QSignalSpy received(&watcher, &TerminationSignal::Received);

    ASSERT_EQ(raise(SIGTERM), 0);
    // Nothing is emitted from inside the handler: only the loop delivers it.
    EXPECT_EQ(received.count(), 0);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(gEarlierHandlerCalls, 0);

    // A second signal is a second delivery, not swallowed by the first.
    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.count(), 2);
}

TEST_F(TerminationSignalTest, SignalsBeforeTheLoopRunsArriveAsOne) {
    TerminationSignal watcher;
    QSignalSpy received(&watcher, &TerminationSignal::Received);

    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_TRUE(received.wait(5000));
    // Give a wrongly left-over byte the chance to show up as a second emission.
    EXPECT_FALSE(received.wait(200));
    EXPECT_EQ(received.count(), 1);
}

TEST_F(TerminationSignalTest, TheEarlierHandlerIsBackAfterTheWatcherIsGone) {
    {
        TerminationSignal watcher;
        ASSERT_EQ(raise(SIGTERM), 0);
    }
    EXPECT_EQ(gEarlierHandlerCalls, 0);
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(gEarlierHandlerCalls, 1);

    // And a new watcher may be installed once the old one is gone.
    TerminationSignal again;
    QSignalSpy received(&again, &TerminationSignal::Received);
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(received.wait(5000));
    EXPECT_EQ(gEarlierHandlerCalls, 1);
}

TEST_F(TerminationSignalTest, OnlyOneWatcherAtATime) {
    TerminationSignal first;
    EXPECT_THROW(TerminationSignal second, std::logic_error);

    // The refused second one has not disturbed the first.
    QSignalSpy received(&first, &TerminationSignal::Received);
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(received.wait(5000));
}

}  // namespace
}  // namespace tq
