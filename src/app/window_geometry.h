#pragma once

#include <QRect>
#include <QSize>

#include "storage/settings_store.h"

namespace tq {

// The smallest size the main window may take.
inline constexpr QSize kMainWindowMinimumSize{700, 500};

// The stored geometry of a normal window ("fensterlinks", "fensteroben", "fensterbreite",
// "fensterhoehe"), pulled back onto a screen of the given size.
QRect RestoreWindowGeometry(const SettingsStore& settings, QSize screen);

// Keeps the geometry of a normal window for the next start.
void SaveWindowGeometry(SettingsStore& settings, QRect geometry);

}  // namespace tq
