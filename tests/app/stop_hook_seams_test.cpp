/*
 * StopHookSeams wraps another seams object: a StopAtOnce call first runs the last work given at
 * construction and then reaches the inner seams, while every other call is passed through as is.
 * OrderedSeams writes each stop that arrives into a vector it shares with the last work, so
 * comparing that vector shows the order of the two. The tests cover that order, plain forwarding
 * of the other calls, and a wrapper built with no last work.
 */
#include "app/stop_hook_seams.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/fake_seams.h"

namespace tq {
namespace {

// Notes every stop into the shared order of events.
class OrderedSeams : public test::FakeSeams {
  public:
    explicit OrderedSeams(std::vector<std::string>& events) : events_(events) {}
    void StopAtOnce() override {
        events_.push_back("stop");
        FakeSeams::StopAtOnce();
    }

  private:
    // A reference, so the vector passed in must outlive this object.
    std::vector<std::string>& events_;
};

TEST(StopHookSeamsTest, LastWorkRunsBeforeTheStop) {
    std::vector<std::string> events;
    OrderedSeams inner(events);
    StopHookSeams seams(inner, [&events] { events.push_back("last work"); });
    seams.StopAtOnce();
    EXPECT_EQ(events, (std::vector<std::string>{"last work", "stop"}));
    EXPECT_EQ(inner.stoppedAtOnce, 1);
    EXPECT_TRUE(seams.EndRequested());
}

TEST(StopHookSeamsTest, EverythingElseReachesTheInnerSeamsUnchanged) {
    std::vector<std::string> events;
    OrderedSeams inner(events);
    inner.answers = {true};
    StopHookSeams seams(inner, [&events] { events.push_back("last work"); });

    seams.ShowMessageBubble("Meldung");
    seams.ShowPlainMessage("Schlicht");
    EXPECT_TRUE(seams.ConfirmDefaultYes("Frage?"));
    seams.Pause(15);
    EXPECT_EQ(seams.Now(), inner.clock);
    EXPECT_EQ(seams.DriveSize("/"), inner.driveSize);
    EXPECT_FALSE(seams.EndRequested());
    seams.AskToEnd();

    EXPECT_EQ(inner.messages, std::vector<std::string>{"Meldung"});
    EXPECT_EQ(inner.plainMessages, std::vector<std::string>{"Schlicht"});
    ASSERT_EQ(inner.questions.size(), 1u);
    EXPECT_TRUE(inner.questions[0].defaultYes);
    EXPECT_EQ(inner.pauses, std::vector<int>{15});
    EXPECT_EQ(inner.askedToEnd, 1);
    EXPECT_TRUE(seams.EndRequested());
    EXPECT_TRUE(events.empty()) << "only a stop runs the last work";
}

TEST(StopHookSeamsTest, WithoutLastWorkOnlyStops) {
    test::FakeSeams inner;
    // A null last work is allowed, and the stop still reaches the inner seams exactly once.
    StopHookSeams seams(inner, nullptr);
    seams.StopAtOnce();
    EXPECT_EQ(inner.stoppedAtOnce, 1);
}

}  // namespace
}  // namespace tq
