/*
 * Tests EventGate. Arm stores a callback that runs once, before any application-wide filter sees
 * the next event that is not painting, and the gate then disarms. Disarm drops a pending callback.
 * A callback that arms the gate again from inside its own run waits for the following event.
 * LateFilter records the run count at each User event, so the order of gate and filter shows up.
 */
#include "platform/event_gate.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QObject>
#include <vector>

namespace tq {
namespace {

// An application-wide filter installed after the gate was armed, which Qt asks before the
// filters installed earlier: it notes whether the gate had run when it saw each event.
class LateFilter : public QObject {
  public:
    // Holds a reference, so the counter must outlive the filter. The destructor removes the filter
    // so later tests are not observed.
    explicit LateFilter(const int& runs) : runs_(runs) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~LateFilter() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<int> runsSeen;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::User) {
            runsSeen.push_back(runs_);
        }
        // Returning false lets each event go on to the receiver and the other filters.
        return false;
    }

  private:
    const int& runs_;
};

TEST(EventGate, RunsOnceBeforeAnyFilterSeesTheNextEventThatIsNotPainting) {
    int runs = 0;
    EventGate gate;
    gate.Arm([&runs] { ++runs; });
    LateFilter filter(runs);
    QObject receiver;

    // An UpdateRequest counts as painting, so the gate neither runs nor disarms.
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&receiver, &paint);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(gate.Armed());

    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &first);
    QEvent second(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &second);
    // The gate had already run when the filter saw the first event, and it did not run again for
    // the second.
    EXPECT_EQ(filter.runsSeen, (std::vector<int>{1, 1}));
    EXPECT_FALSE(gate.Armed());

    gate.Arm([&runs] { runs += 10; });
    // Disarm drops the "+10" callback before any event reaches it, so runs stays 1.
    gate.Disarm();
    QEvent third(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &third);
    EXPECT_EQ(runs, 1);
}

TEST(EventGate, AGateArmedWhileItRunsWaitsForTheNextEvent) {
    int runs = 0;
    EventGate gate;
    // The callback captures itself by reference and arms the gate from inside its own run. The new
    // arming does not fire for the same event.
    std::function<void()> rearm = [&] {
        ++runs;
        gate.Arm(rearm);
    };
    gate.Arm(rearm);
    QObject receiver;
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &first);
    EXPECT_EQ(runs, 1);
    QEvent second(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &second);
    EXPECT_EQ(runs, 2);
    // Leaves no pending callback that refers to this test's locals.
    gate.Disarm();
}

}  // namespace
}  // namespace tq
