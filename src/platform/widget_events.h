#pragma once

#include <QDropEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>

namespace tq {

// Clicks, hovering, mouse moves and keys on any widget (images, labels, panels), without a subclass
// per kind of control. The handlers live as long as the widget, or until DropEventHandlers.

void OnClick(QWidget* widget, std::function<void()> handler);
void OnDoubleClick(QWidget* widget, std::function<void()> handler);
void OnHover(QWidget* widget, std::function<void()> entered, std::function<void()> left);
// Mouse moves, also with no button held; the event carries the position and the buttons.
void OnMouseMove(QWidget* widget, std::function<void(const QMouseEvent&)> handler);
void OnMouseUp(QWidget* widget, std::function<void(const QMouseEvent&)> handler);
// Keys pressed and released in a control; the control still gets them.
void OnKeyDown(QWidget* widget, std::function<void(int key)> handler);
void OnKeyUp(QWidget* widget, std::function<void(int key)> handler);
// Keys released in a control, or in a control inside it such as a cell editor, whose press went
// there as well: the release of a key that closed a dialog over it, which then reaches the
// control with the focus back, is no key typed into it.
void OnTypedKeyUp(QWidget* widget, std::function<void(int key)> handler);
// Drags over the widget are accepted only when `welcome` says so of their source; drops on it
// do nothing. For a scroll area, pass its viewport.
void AcceptDragsWhen(QWidget* widget, std::function<bool(const QObject* source)> welcome);
// Drags of local files over the widget (a text box, which would take them as their paths) go to
// `handler` instead: the drag enter, drag move and drop events, for it to accept or ignore. Other
// drags stay with the widget. For a scroll area, pass its viewport.
void HandFileDragsTo(QWidget* widget, std::function<void(QDropEvent* event)> handler);

// Removes every handler above from the widget and all widgets inside it, e.g. before a window's
// own part is destroyed while its controls still get events.
void DropEventHandlers(QWidget* root);
// For the destructor of a widget that handles its own controls' signals and events: QWidget's
// destructor still takes the focus from the controls and sends them leave events, when the object
// is no longer of the handling class, so nothing of that may reach the handlers.
void StopHandlingControls(QWidget* owner);

}  // namespace tq
