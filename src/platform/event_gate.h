#pragma once

#include <QEvent>
#include <functional>

namespace tq {

// While armed, runs `beforeEvent` once before the application's own thread handles any event but
// those that only paint, and disarms itself: so a window can keep work of other threads off its
// state while it handles events, and still be drawn. The application object tells the gates of
// every event first, before any event filter sees it.
class EventGate {
  public:
    EventGate() = default;
    ~EventGate();

    EventGate(const EventGate&) = delete;
    EventGate& operator=(const EventGate&) = delete;

    void Arm(std::function<void()> beforeEvent);
    void Disarm();
    bool Armed() const { return static_cast<bool>(beforeEvent_); }

    // For the application object: an event of its own thread is about to be handled.
    static void BeforeEvent(QEvent::Type type);

  private:
    std::function<void()> beforeEvent_;
};

}  // namespace tq
