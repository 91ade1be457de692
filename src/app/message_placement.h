#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace tq {

// Where the message window goes, from the main window's frame position and size. Kept apart from
// the widgets so the arithmetic can be checked without a display.

// The modal and the timed message: a quarter down and a third across the main window.
QPoint MessageBubblePosition(QRect mainWindow);

// The status notice: a quarter down and half across, counted from the screen's top-left corner,
// so it sits at the same place wherever the main window was moved.
QPoint StatusBubblePosition(QRect mainWindow);

// The message window's size for a text. While the text fits the memo of the design's size, that
// size stays; a longer text makes the window taller, and a word wider than the memo or a text
// still too tall for `maximum` makes it wider, but never beyond `maximum` (nor below the design).
// `textSizeAt(memoWidth)` is what the word-wrapped text needs at that memo width: wider than the
// memo when one of its words is. The memo takes all the window gains.
QSize MessageWindowSize(QSize designWindow, QSize designMemo, QSize maximum,
                        const std::function<QSize(int memoWidth)>& textSizeAt);

}  // namespace tq
