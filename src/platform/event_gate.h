#pragma once

#include <QObject>
#include <functional>

namespace tq {

// While armed, runs `beforeEvent` once before the application handles any event but those that
// only paint, and disarms itself: so a window can keep work of other threads off its state while
// it handles events, and still be drawn.
class EventGate : public QObject {
  public:
    EventGate() = default;
    ~EventGate() override;

    EventGate(const EventGate&) = delete;
    EventGate& operator=(const EventGate&) = delete;

    void Arm(std::function<void()> beforeEvent);
    void Disarm();
    bool Armed() const { return static_cast<bool>(beforeEvent_); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> beforeEvent_;
};

}  // namespace tq
