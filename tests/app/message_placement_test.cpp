#include "app/message_placement.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

struct PlacementCase {
    QRect mainWindow;
    QPoint messageBubble;
    QPoint statusBubble;
};

TEST(MessagePlacementTest, PlacesBothBubblesRelativeToTheMainWindow) {
    const PlacementCase cases[] = {
        {QRect(100, 50, 1200, 700), QPoint(500, 225), QPoint(600, 175)},
        // Odd sizes: the fractions are cut, never rounded up.
        {QRect(7, 3, 1001, 767), QPoint(7 + 333, 3 + 191), QPoint(500, 191)},
        {QRect(0, 0, 2, 3), QPoint(0, 0), QPoint(1, 0)},
        // A window pushed partly off the screen's left and top edges.
        {QRect(-40, -20, 800, 602), QPoint(-40 + 266, -20 + 150), QPoint(400, 150)},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "window at " << c.mainWindow.left() << "," << c.mainWindow.top() << " size "
                     << c.mainWindow.width() << "x" << c.mainWindow.height());
        EXPECT_EQ(MessageBubblePosition(c.mainWindow), c.messageBubble);
        EXPECT_EQ(StatusBubblePosition(c.mainWindow), c.statusBubble);
    }
}

}  // namespace
}  // namespace tq
