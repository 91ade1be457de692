#include "app/message_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A text as the window would measure it: words of 10 pixels a character, one blank between them,
// lines of 20 pixels.
QSize WrappedSize(const std::vector<int>& wordLengths, int memoWidth) {
    int lines = 1;
    int line = 0;
    int widest = 0;
    for (const int length : wordLengths) {
        const int word = length * 10;
        if (line > 0 && line + 10 + word > memoWidth) {
            ++lines;
            line = 0;
        }
        line += (line > 0 ? 10 : 0) + word;
        widest = std::max(widest, line);
    }
    return {widest, lines * 20};
}

TEST(MessagePlacementTest, TheMessageWindowGrowsWithItsTextUpToTheMaximum) {
    const QSize design(320, 347);
    const QSize memo(316, 62);
    const struct {
        const char* name;
        std::vector<int> words;
        QSize maximum;
        QSize window;
    } cases[] = {
        {"three lines fit the memo", std::vector<int>(9, 9), {1000, 800}, design},
        // Seven lines of 20 pixels: 140 where the memo has 62.
        {"taller", std::vector<int>(21, 9), {1000, 800}, {320, 347 + 140 - 62}},
        // The window is as wide as the 50 characters of the path, and four lines tall.
        {"a word wider than the memo", {5, 50, 20, 20, 20}, {1000, 800}, {504, 347 + 80 - 62}},
        {"a word wider than the maximum", {5, 90, 20}, {700, 800}, {700, 347}},
        {"endless", std::vector<int>(3000, 9), {700, 500}, {700, 500}},
        {"a maximum below the design", std::vector<int>(9, 9), {100, 100}, design},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageWindowSize(design, memo, c.maximum,
                                    [&](int memoWidth) { return WrappedSize(c.words, memoWidth); }),
                  c.window);
    }
}

TEST(MessagePlacementTest, ATextTooTallForTheMaximumWidensTheWindowUntilItFits) {
    const QSize design(320, 347);
    const QSize maximum(1200, 500);
    const std::vector<int> words(120, 9);  // 24 lines at the design's width
    const QSize window = MessageWindowSize(design, QSize(316, 62), maximum,
                                           [&](int width) { return WrappedSize(words, width); });
    EXPECT_LE(window.width(), maximum.width());
    EXPECT_GT(window.width(), design.width());
    EXPECT_LE(window.height(), maximum.height());
    const QSize text = WrappedSize(words, window.width() - 4);
    EXPECT_LE(text.height(), window.height() - 285);
    EXPECT_LE(text.width(), window.width() - 4);
}

}  // namespace
}  // namespace tq
