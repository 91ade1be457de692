#include "app/message_placement.h"

#include <algorithm>

namespace tq {

// Integer division truncates toward zero, which is the rounding the positions are defined with.

QPoint MessageBubblePosition(QRect mainWindow) {
    return {mainWindow.left() + mainWindow.width() / 3, mainWindow.top() + mainWindow.height() / 4};
}

QPoint StatusBubblePosition(QRect mainWindow) {
    return {mainWindow.width() / 2, mainWindow.height() / 4};
}

QSize MessageWindowSize(QSize designWindow, QSize designMemo, QSize maximum,
                        const std::function<QSize(int memoWidth)>& textSizeAt) {
    // Each widening re-wraps the text, so the steps are coarse; a few pixels more cost nothing.
    constexpr int kWidenStep = 40;
    const QSize around = designWindow - designMemo;
    const QSize limit = maximum.expandedTo(designWindow);
    int width = designWindow.width();
    QSize text = textSizeAt(width - around.width());
    if (text.width() > width - around.width()) {
        width = std::min(text.width() + around.width(), limit.width());
        text = textSizeAt(width - around.width());
    }
    // Wider lines need fewer of them.
    while (text.height() + around.height() > limit.height() && width < limit.width()) {
        width = std::min(width + kWidenStep, limit.width());
        text = textSizeAt(width - around.width());
    }
    const int height =
        std::clamp(text.height() + around.height(), designWindow.height(), limit.height());
    return {width, height};
}

}  // namespace tq
