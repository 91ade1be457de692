#include "platform/event_gate.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tq {

namespace {

// Both touched only by the application's thread.
std::vector<EventGate*>& ArmedGates() {
    static std::vector<EventGate*> gates;
    return gates;
}

int& Depth() {
    static int depth = 0;
    return depth;
}

bool OnlyPaints(QEvent::Type type) {
    return type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::UpdateLater ||
           type == QEvent::Expose;
}

}  // namespace

EventGate::~EventGate() {
    Disarm();
}

void EventGate::Arm(std::function<void()> beforeEvent) {
    if (!Armed()) {
        ArmedGates().push_back(this);
    }
    beforeEvent_ = std::move(beforeEvent);
}

void EventGate::Disarm() {
    beforeEvent_ = nullptr;
    std::vector<EventGate*>& gates = ArmedGates();
    gates.erase(std::remove(gates.begin(), gates.end(), this), gates.end());
}

int EventGate::EventsUnderWay() {
    return Depth();
}

EventGate::Delivery::Delivery(QEvent::Type type) {
    ++Depth();
    if (!OnlyPaints(type)) {
        OpenArmedGates();
    }
}

EventGate::Delivery::~Delivery() {
    --Depth();
}

void EventGate::OpenArmedGates() {
    // Every gate is disarmed before any runs: what it runs may send events of its own, or arm
    // a gate again for the events after this one.
    std::vector<EventGate*> opening;
    opening.swap(ArmedGates());
    std::vector<std::function<void()>> work;
    for (EventGate* gate : opening) {
        work.push_back(std::exchange(gate->beforeEvent_, nullptr));
    }
    for (const std::function<void()>& beforeEvent : work) {
        beforeEvent();
    }
}

}  // namespace tq
