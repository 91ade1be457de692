#include "platform/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace tq {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    // On the application, because a filter on the window would see the key only after the
    // focused control.
    QApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (QCoreApplication* application = QApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        // These come between two presses, so the press in flight has arrived; unless a dialog
        // the handler opened sees them, while the press still waits to travel on.
        if (!handling_) {
            pressInFlight_ = nullptr;
            travelsThrough_.clear();
        }
        return false;
    }
    if (type != QEvent::KeyPress || window_ == nullptr || !watched->isWidgetType()) {
        return false;
    }
    // A press its receiver leaves unaccepted travels on to the receiver's parents, and the filter
    // sees it at each of them; only the first receiver counts. That is the focused control, or
    // the window when nothing in it has the focus. The focus alone does not tell: the handler
    // may move it up the chain, e.g. by hiding the focused control.
    if (event == pressInFlight_ && std::find(travelsThrough_.begin(), travelsThrough_.end(),
                                             watched) != travelsThrough_.end()) {
        return false;
    }
    QWidget* firstReceiver = window_->focusWidget();
    if (firstReceiver == nullptr) {
        firstReceiver = window_;
    }
    if (watched != firstReceiver) {
        return false;
    }
    std::vector<const QObject*> parents;
    for (const QWidget* step = firstReceiver; !step->isWindow();) {
        step = step->parentWidget();
        parents.push_back(step);
    }
    pressInFlight_ = event;
    travelsThrough_ = parents;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QPointer<KeyPreview> alive(this);
    const bool outerHandling = handling_;
    handling_ = true;
    bool consumed = false;
    try {
        consumed = handler_(key->key(), key->modifiers());
    } catch (...) {
        // An error the handler did not catch itself reaches the application's last resort; the
        // next press must still count.
        if (alive != nullptr) {
            handling_ = outerHandling;
        }
        throw;
    }
    if (alive == nullptr) {
        return consumed;
    }
    handling_ = outerHandling;
    // A press in this window during the handler, in a loop of its own, took the record over.
    pressInFlight_ = event;
    travelsThrough_ = std::move(parents);
    if (consumed) {
        event->accept();
    }
    return consumed;
}

}  // namespace tq
