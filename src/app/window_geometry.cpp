#include "app/window_geometry.h"

#include <algorithm>

namespace tq {

namespace {

constexpr int kMostWindowOffset = 10000;
constexpr int kLeastWindowWidth = 200;
constexpr int kLeastWindowHeight = 150;
constexpr int kMostWindowExtent = 10000;

}  // namespace

QRect RestoreWindowGeometry(const SettingsStore& settings, QSize screen) {
    // A value outside these ranges was not written by this program: its default comes instead,
    // so the window is never drawn huge or far away.
    int left =
        settings.GetSettingIntInRange("fensterlinks", 100, -kMostWindowOffset, kMostWindowOffset);
    int top =
        settings.GetSettingIntInRange("fensteroben", 50, -kMostWindowOffset, kMostWindowOffset);
    const int width =
        settings.GetSettingIntInRange("fensterbreite", 1200, kLeastWindowWidth, kMostWindowExtent);
    const int height =
        settings.GetSettingIntInRange("fensterhoehe", 700, kLeastWindowHeight, kMostWindowExtent);
    if (left + width > screen.width()) {
        left = screen.width() - (width + 25);
    }
    if (top + height > screen.height()) {
        top = screen.height() - (height + 100);
    }
    return QRect(std::max(left, 0), std::max(top, 0), width, height);
}

void SaveWindowGeometry(SettingsStore& settings, QRect geometry) {
    settings.SetSettingInt("fensterlinks", geometry.left());
    settings.SetSettingInt("fensteroben", geometry.top());
    settings.SetSettingInt("fensterbreite", geometry.width());
    settings.SetSettingInt("fensterhoehe", geometry.height());
}

}  // namespace tq
