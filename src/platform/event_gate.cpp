#include "platform/event_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace tq {

namespace {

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
        QCoreApplication::instance()->installEventFilter(this);
    }
    beforeEvent_ = std::move(beforeEvent);
}

void EventGate::Disarm() {
    if (Armed()) {
        beforeEvent_ = nullptr;
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeEventFilter(this);
        }
    }
}

bool EventGate::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!Armed() || OnlyPaints(event->type())) {
        return false;
    }
    // Disarmed first: what it runs may send events of its own, or arm it again.
    const std::function<void()> beforeEvent = beforeEvent_;
    Disarm();
    beforeEvent();
    return false;
}

}  // namespace tq
