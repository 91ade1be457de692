#include "app/icon_bar_layout.h"

namespace tq {

namespace {

// Tools stand 30 (left) or 48 (top) apart, with 30 more before the keyword, footnote and manual
// tools, which start groups.
constexpr std::array<int, kIconBarTools> kLeftBarTops = {45, 105, 135, 165, 225, 255, 315, 345};
constexpr std::array<int, kIconBarTools> kTopBarLefts = {48, 126, 174, 222, 300, 348, 426, 474};

}  // namespace

IconBarLayout IconBarLayoutFor(IconBarSide side) {
    IconBarLayout layout;
    if (side == IconBarSide::kLeft) {
        layout.side = IconBarSide::kLeft;
        layout.thickness = kLeftIconBarWidth;
        layout.leftSpacing = kLeftIconBarSpacing;
        layout.savePanel = QPoint(0, 15);
        for (int i = 0; i < kIconBarTools; ++i) {
            layout.tools[i] = QPoint(0, kLeftBarTops[i]);
        }
        return layout;
    }
    layout.side = IconBarSide::kTop;
    layout.thickness = 40;
    layout.savePanel = kSavePanelStart;
    for (int i = 0; i < kIconBarTools; ++i) {
        layout.tools[i] = QPoint(kTopBarLefts[i], 4);
    }
    return layout;
}

}  // namespace tq
