#pragma once

#include <QPoint>
#include <array>

#include "app/main_layout.h"

namespace tq {

// The tools of the icon bar after the save icon, in their order along the bar: new note, keyword,
// cross-reference, file link, footnote, bibliography, manual, settings.
inline constexpr int kIconBarTools = 8;

struct IconBarLayout {
    IconBarSide side = IconBarSide::kTop;
    // Width of a bar on the left, height of a bar on top.
    int thickness = 0;
    // Distance of the docked bar from the window's left and top edges.
    int leftSpacing = 0;
    int topSpacing = 0;
    QPoint savePanel;
    std::array<QPoint, kIconBarTools> tools{};
};

// The save icon's place before a position is chosen.
inline constexpr QPoint kSavePanelStart{0, 4};

IconBarLayout IconBarLayoutFor(IconBarSide side);

}  // namespace tq
