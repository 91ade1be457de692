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

    // For the application object: held while an event of its own thread is handled, from before
    // any event filter sees it; the gates run first.
    class Delivery {
      public:
        explicit Delivery(QEvent::Type type);
        ~Delivery();
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
    };

    // How many events the application's thread is handling at once: more than one while a
    // handler runs an event loop of its own (a dialog, a wait for the network).
    static int EventsUnderWay();

  private:
    static void OpenArmedGates();

    std::function<void()> beforeEvent_;
};

}  // namespace tq
