/*
 * Lets callers react to a widget's clicks, hovering, mouse moves, keys and drags through
 * callbacks, without subclassing the widget. Each public function creates a small event-filter
 * object whose parent is the widget, so the hook lives as long as the widget; Qt drops the filter
 * when the hook is deleted. EventHook and TypedKeyHook only watch and always pass events on, while
 * DragGate and FileDragHook take the drag events they handle away from the widget.
 * DropEventHandlers and StopHandlingControls remove the hooks by finding them among a widget's
 * descendants.
 */
#include "platform/widget_events.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QSet>
#include <vector>

#include "platform/file_drag.h"

namespace tq {

namespace {

// Watches one widget and hands the events it was made for to a handler.
class EventHook : public QObject {
  public:
    using Handler = std::function<void(QEvent*)>;

    // The widget becomes the parent, which sets the hook's lifetime and is what eventFilter
    // compares against.
    EventHook(QWidget* widget, Handler handler) : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            // Returning false leaves every event to the widget, so a handler only observes what
            // happens.
            handler_(event);
        }
        return false;
    }

  private:
    Handler handler_;
};

// Sees the keys of one widget and of the widgets inside it, whichever of them has the focus, and
// hands on each release whose press it saw.
class TypedKeyHook : public QObject {
  public:
    using Handler = std::function<void(int key)>;

    TypedKeyHook(QWidget* widget, Handler handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler)) {
        // The filter is installed on the whole application so that presses sent to child widgets
        // are seen as well. Every event in the application therefore passes through here, and most
        // are rejected by their type first.
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
            return false;
        }
        auto* target = qobject_cast<QWidget*>(watched);
        // Objects that are not widgets, and widgets outside widget_'s subtree, are passed on
        // untouched.
        if (target == nullptr || (target != widget_ && !widget_->isAncestorOf(target))) {
            return false;
        }
        // A key travels up from a cell editor to the widget: the first sight counts.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (type == QEvent::KeyPress) {
            pressed_.insert(key);
        } else if (pressed_.remove(key)) {
            handler_(key);
        }
        return false;
    }

  private:
    QWidget* widget_;
    Handler handler_;
    QSet<int> pressed_;
};

// Takes the drag events of one widget away from it: a drag is welcome or not by its source, and
// a drop does nothing.
class DragGate : public QObject {
  public:
    using Welcome = std::function<bool(const QObject* source)>;

    DragGate(QWidget* widget, Welcome welcome) : QObject(widget), welcome_(std::move(welcome)) {
        // Without this Qt sends the widget no drag events at all.
        widget->setAcceptDrops(true);
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) {
            return false;
        }
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDragMoveEvent*>(event);
                drag->setAccepted(welcome_(drag->source()));
                // Consuming the event keeps the widget's own drag handling from running.
                // Acceptance depends only on the source, asked afresh on every move.
                return true;
            }
            case QEvent::Drop:
                // The drop is refused and consumed, so nothing is inserted.
                event->ignore();
                return true;
            default:
                return false;
        }
    }

  private:
    Welcome welcome_;
};

// Takes the file drags of one widget away from it and hands them to a handler.
class FileDragHook : public QObject {
  public:
    using Handler = std::function<void(QDropEvent*)>;

    FileDragHook(QWidget* widget, Handler handler) : QObject(widget), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) {
            return false;
        }
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (DroppedLocalFiles(drop->mimeData()).isEmpty()) {
                    // Drags without local files go on to the widget. The handler receives enter,
                    // move and drop events alike and must tell them apart and accept them itself.
                    return false;
                }
                handler_(drop);
                return true;
            }
            default:
                return false;
        }
    }

  private:
    Handler handler_;
};

bool IsLeftButtonRelease(QEvent* event, QWidget* widget) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A press that was dragged off the control and released elsewhere is no click.
    return mouse->button() == Qt::LeftButton &&
           widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

void OnClick(QWidget* widget, std::function<void()> handler) {
    // The widget is captured for the bounds check, because the release position is in the widget's
    // own coordinates.
    new EventHook(widget, [widget, handler = std::move(handler)](QEvent* event) {
        if (IsLeftButtonRelease(event, widget)) {
            handler();
        }
    });
}

void OnDoubleClick(QWidget* widget, std::function<void()> handler) {
    new EventHook(widget, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            handler();
        }
    });
}

void OnHover(QWidget* widget, std::function<void()> entered, std::function<void()> left) {
    new EventHook(widget, [entered = std::move(entered), left = std::move(left)](QEvent* event) {
        if (event->type() == QEvent::Enter) {
            entered();
        } else if (event->type() == QEvent::Leave) {
            left();
        }
    });
}

void OnMouseMove(QWidget* widget, std::function<void(const QMouseEvent&)> handler) {
    // Mouse tracking makes move events arrive even when no button is held.
    widget->setMouseTracking(true);
    new EventHook(widget, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::MouseMove) {
            handler(*static_cast<QMouseEvent*>(event));
        }
    });
}

void OnMouseUp(QWidget* widget, std::function<void(const QMouseEvent&)> handler) {
    new EventHook(widget, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) {
            handler(*static_cast<QMouseEvent*>(event));
        }
    });
}

void OnKeyDown(QWidget* widget, std::function<void(int key)> handler) {
    new EventHook(widget, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            handler(static_cast<QKeyEvent*>(event)->key());
        }
    });
}

void OnKeyUp(QWidget* widget, std::function<void(int key)> handler) {
    new EventHook(widget, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::KeyRelease) {
            handler(static_cast<QKeyEvent*>(event)->key());
        }
    });
}

void OnTypedKeyUp(QWidget* widget, std::function<void(int key)> handler) {
    // Unlike OnKeyUp, this also covers keys typed into child widgets, and only releases whose
    // press was seen.
    new TypedKeyHook(widget, std::move(handler));
}

void AcceptDragsWhen(QWidget* widget, std::function<bool(const QObject* source)> welcome) {
    new DragGate(widget, std::move(welcome));
}

void HandFileDragsTo(QWidget* widget, std::function<void(QDropEvent* event)> handler) {
    new FileDragHook(widget, std::move(handler));
}

void StopHandlingControls(QWidget* owner) {
    // Cuts every connection from the owner's descendants to the owner; the hooks found below are
    // then deleted as well.
    for (QObject* control : owner->findChildren<QObject*>()) {
        control->disconnect(owner);
    }
    DropEventHandlers(owner);
}

void DropEventHandlers(QWidget* root) {
    std::vector<QObject*> handlers;
    // findChildren searches recursively, so hooks on nested widgets are found too.
    for (QObject* object : root->findChildren<QObject*>()) {
        if (dynamic_cast<EventHook*>(object) != nullptr ||
            dynamic_cast<TypedKeyHook*>(object) != nullptr ||
            dynamic_cast<DragGate*>(object) != nullptr ||
            dynamic_cast<FileDragHook*>(object) != nullptr) {
            handlers.push_back(object);
        }
    }
    // A handler has no children, so deleting one leaves the others in the list.
    for (QObject* handler : handlers) {
        delete handler;
    }
}

}  // namespace tq
