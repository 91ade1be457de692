#pragma once

#include <QPoint>
#include <QRect>

namespace tq {

// Where the message window goes, from the main window's frame position and size. Kept apart from
// the widgets so the arithmetic can be checked without a display.

// The modal and the timed message: a quarter down and a third across the main window.
QPoint MessageBubblePosition(QRect mainWindow);

// The status notice: a quarter down and half across, counted from the screen's top-left corner,
// so it sits at the same place wherever the main window was moved.
QPoint StatusBubblePosition(QRect mainWindow);

}  // namespace tq
