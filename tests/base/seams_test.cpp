/*
 * WorkBeforeStop attaches last work to a seams object for as long as it lives, and StopAtOnce then
 * runs that work once before the stop. OrderedSeams overrides the protected StopNow to write each
 * stop it receives into the shared events.
 */
#include "base/seams.h"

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

  protected:
    void StopNow() override {
        events_.push_back("stop");
        FakeSeams::StopNow();
    }

  private:
    std::vector<std::string>& events_;
};

TEST(WorkBeforeStopTest, RunsOnceBeforeTheStopAndOnlyWhileItLives) {
    std::vector<std::string> events;
    OrderedSeams seams(events);
    {
        const WorkBeforeStop lockBack(seams, [&events] { events.push_back("last work"); });
        seams.StopAtOnce();
        seams.StopAtOnce();
    }
    seams.StopAtOnce();
    // Two stops inside the scope run the work only once, and the stop after the scope runs none.
    EXPECT_EQ(events, (std::vector<std::string>{"last work", "stop", "stop", "stop"}));
    EXPECT_EQ(seams.stoppedAtOnce, 3);
    EXPECT_TRUE(seams.EndRequested());
}

TEST(WorkBeforeStopTest, WithoutWorkTheStopOnlyStops) {
    std::vector<std::string> events;
    OrderedSeams seams(events);
    seams.StopAtOnce();
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
}

}  // namespace
}  // namespace tq
