/*
 * Loads the four marker icons at 22 by 22 pixels, in the order of MarkerPictures' fields: pin on,
 * pin off, star on, star off.
 */
#include "notes/gui/marker_pictures.h"

#include "platform/icon_pictures.h"

namespace tq {

MarkerPictures LoadMarkerPictures() {
    const QSize size(22, 22);
    return {IconPicture(QStringLiteral("pin_full"), size),
            IconPicture(QStringLiteral("pin_empty"), size),
            IconPicture(QStringLiteral("star_full"), size),
            IconPicture(QStringLiteral("star_empty"), size)};
}

}  // namespace tq
