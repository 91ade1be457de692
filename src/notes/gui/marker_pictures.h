#pragma once

#include <QPixmap>

namespace tq {

// The pin and star markers as the editor panel shows them beside the title and the result list
// draws them in front of a marked item.
struct MarkerPictures {
    QPixmap pinOn, pinOff, starOn, starOff;
};

MarkerPictures LoadMarkerPictures();

}  // namespace tq
