#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tq {

// The icon drawn at the given size in device-independent pixels, sharp on high-density screens;
// a null pixmap when no icon has that name or the size is empty.
QPixmap IconPicture(const QString& name, QSize size);

// Names of all icons, as IconPicture takes them, sorted.
QStringList IconNames();

}  // namespace tq
