/*
 * Checks the pure layout functions of the main window with worked numbers: where the page area
 * sits, how wide the left panel may be, how many whole list rows fit, when a splitter drag is
 * allowed, how the unsaved-changes bar fills, and where dialogs are placed.
 */
#include "app/main_layout.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(MainLayoutTest, PageAreaSitsBesideOrBelowTheIconBar) {
    // Both rectangles overhang the window by a few pixels: 1205 wide with the bar on top, 708 tall
    // with the bar on the left.
    EXPECT_EQ(PageAreaGeometry(IconBarSide::kTop, QSize(1200, 700)), QRect(-3, 28, 1205, 680));
    EXPECT_EQ(PageAreaGeometry(IconBarSide::kLeft, QSize(1200, 700)), QRect(54, 0, 1151, 708));
}

TEST(MainLayoutTest, LeftPanelLeavesTheEditorFiveHundredPixels) {
    // The panel is capped so the editor keeps 500: in a 1000 window both 600 and 501 become 500,
    // while 340 in 1200 stays.
    EXPECT_EQ(LeftPanelWidthFor(1000, 600), 500);
    EXPECT_EQ(LeftPanelWidthFor(1000, 500), 500);
    EXPECT_EQ(LeftPanelWidthFor(1200, 340), 340);
    EXPECT_EQ(LeftPanelWidthFor(1000, 501), 500);
}

TEST(MainLayoutTest, LeftPanelKeepsItsMinimumOnANarrowWindow) {
    struct Case {
        int window, panel, expected;
    } cases[] = {
        {700, 340, 200}, {650, 340, 150},  {500, 340, 150},  {300, 340, 150},
        {1200, 0, 150},  {1200, 149, 150}, {1200, 150, 150},
    };
    // The minimum is 150: a 700 window allows 200 (700 less 500), and any smaller result or asked
    // width is raised to 150.
    for (const Case& c : cases) {
        EXPECT_EQ(LeftPanelWidthFor(c.window, c.panel), c.expected) << c.window << " " << c.panel;
    }
}

TEST(MainLayoutTest, ListHoldsWholeRows) {
    // Row height depends on the flag and the size: 65 with the flag set, else 18 at 10 and 26 at
    // 14.
    EXPECT_EQ(ListRowHeight(true, 10), 65);
    EXPECT_EQ(ListRowHeight(false, 10), 18);
    EXPECT_EQ(ListRowHeight(false, 14), 26);
    // (600 - 150) / 65 = 6.9: six rows.
    EXPECT_EQ(ListHeight(65, 600), 390);
    // (600 - 150) / 18 = 25 whole rows, 450 pixels.
    EXPECT_EQ(ListHeight(18, 600), 450);
    // A search page shorter than 150 gives no row: the count is cut towards zero.
    EXPECT_EQ(ListHeight(65, 100), 0);
    // A row height of 0 gives no rows.
    EXPECT_EQ(ListHeight(0, 600), 0);
    // A measured reserve takes the place of the standard one: (600 - 110) / 65 = 7.5.
    EXPECT_EQ(ListHeight(65, 600, 110), 455);
    // Even the measured reserve of 110 leaves a 100 page too short for one row.
    EXPECT_EQ(ListHeight(18, 100, 110), 0);
    EXPECT_EQ(ListTitleColumnWidth(340, 25, 0, 2), 298);
}

TEST(MainLayoutTest, SplitterKeepsBothSidesWideEnough) {
    struct Case {
        int left, mouseX, window;
        bool allowed;
    } cases[] = {
        {340, 20, 1200, true},   {340, 10, 1200, false},  // 350 is too narrow
        {340, 11, 1200, true},   {600, 99, 1200, true},
        {600, 100, 1200, false},  // the editor side would keep 500 only
        {400, -60, 1200, false},
    };
    // A drag is allowed only while the left side stays over 350 and the editor side over 500: 340
    // + 10 is refused, 340 + 11 allowed; 600 + 100 leaves 500 of 1200 and is refused, 600 + 99
    // allowed.
    for (const Case& c : cases) {
        EXPECT_EQ(SplitterMoveAllowed(c.left, c.mouseX, c.window), c.allowed)
            << c.left << " + " << c.mouseX << " in " << c.window;
    }
}

TEST(MainLayoutTest, UnsavedChangesBarFillsTowardsTheThreshold) {
    struct Case {
        int counter, threshold, panelWidth, width;
        bool blue;
    } cases[] = {
        {1250, 2500, 44, 7, true},  {0, 2500, 44, 0, false},
        {2500, 2500, 44, 14, true}, {9000, 2500, 44, 14, true},  // never past full
        {200, 2500, 44, 1, false},                               // a sliver stays white
        {100, 0, 44, 0, false},                                  // a hand-edited threshold of 0
        {100, -5, 44, 0, false},    {-40, 2500, 44, 0, false},
    };
    for (const Case& c : cases) {
        // A panel width of 44 gives a full bar of 14: 1250 of 2500 gives 7, and 200 gives 1, which
        // stays white.
        const UnsavedChangesBarShape bar = UnsavedChangesBar(c.counter, c.threshold, c.panelWidth);
        EXPECT_EQ(bar.geometry, QRect(10, 22, c.width, 4)) << c.counter << "/" << c.threshold;
        EXPECT_EQ(bar.blue, c.blue) << c.counter << "/" << c.threshold;
    }
}

TEST(MainLayoutTest, DialogsFollowTheMainWindow) {
    // The dialog is centred with halves cut down: 100 + (1200 - 601) / 2 = 399 and 50 + (700 -
    // 401) / 2 = 199.
    EXPECT_EQ(CenteredOnWindow(QRect(100, 50, 1200, 700), QSize(601, 401)),
              QRect(399, 199, 601, 401));
    // The cross-reference dialog sits 50 inside the window's top-left corner, is 340 wide for 330,
    // and is 650 tall, 50 less than the window.
    EXPECT_EQ(CrossReferenceDialogGeometry(QRect(100, 50, 1200, 700), 330),
              QRect(150, 100, 340, 650));
}

}  // namespace
}  // namespace tq
