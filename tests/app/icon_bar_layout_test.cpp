/*
 * Checks the fixed geometry IconBarLayoutFor gives the icon bar on each side, and the setting text
 * stored for each side.
 */
#include "app/icon_bar_layout.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(IconBarLayoutTest, LeftBarStacksTheToolsInGroups) {
    const IconBarLayout layout = IconBarLayoutFor(IconBarSide::kLeft);
    EXPECT_EQ(layout.side, IconBarSide::kLeft);
    EXPECT_EQ(layout.thickness, 44);
    EXPECT_EQ(layout.leftSpacing, 10);
    EXPECT_EQ(layout.topSpacing, 0);
    EXPECT_EQ(layout.savePanel, QPoint(0, 15));
    // Tops step by 30 inside a group and by 60 between groups: 45, then 105 to 165, 225 to 255 and
    // 315 to 345.
    const int tops[] = {45, 105, 135, 165, 225, 255, 315, 345};
    for (int i = 0; i < kIconBarTools; ++i) {
        EXPECT_EQ(layout.tools[i], QPoint(0, tops[i])) << "tool " << i;
    }
}

TEST(IconBarLayoutTest, TopBarLinesTheToolsUpInGroups) {
    const IconBarLayout layout = IconBarLayoutFor(IconBarSide::kTop);
    EXPECT_EQ(layout.side, IconBarSide::kTop);
    EXPECT_EQ(layout.thickness, 40);
    EXPECT_EQ(layout.leftSpacing, 0);
    EXPECT_EQ(layout.savePanel, kSavePanelStart);
    // Lefts step by 48 inside a group and by 78 between groups, all at a top of 4.
    const int lefts[] = {48, 126, 174, 222, 300, 348, 426, 474};
    for (int i = 0; i < kIconBarTools; ++i) {
        EXPECT_EQ(layout.tools[i], QPoint(lefts[i], 4)) << "tool " << i;
    }
}

TEST(IconBarLayoutTest, TheSettingsFileNamesEachSide) {
    EXPECT_STREQ(IconBarSideSettingText(IconBarSide::kTop), "oben");
    EXPECT_STREQ(IconBarSideSettingText(IconBarSide::kLeft), "links");
}

}  // namespace
}  // namespace tq
