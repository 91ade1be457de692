#include "app/message_placement.h"

namespace tq {

// Integer division truncates toward zero, which is the rounding the positions are defined with.

QPoint MessageBubblePosition(QRect mainWindow) {
    return {mainWindow.left() + mainWindow.width() / 3, mainWindow.top() + mainWindow.height() / 4};
}

QPoint StatusBubblePosition(QRect mainWindow) {
    return {mainWindow.width() / 2, mainWindow.height() / 4};
}

}  // namespace tq
