#include "app/window_geometry.h"

#include <algorithm>

#include "storage/safe_str_to_int.h"

namespace tq {

QRect RestoreWindowGeometry(const SettingsStore& settings, QSize screen) {
    // Widened to 64 bits: a hand-edited size near the 32-bit limit must not wrap around.
    long long left = SafeStrToInt(settings.GetSetting("fensterlinks", "100"));
    long long top = SafeStrToInt(settings.GetSetting("fensteroben", "50"));
    const long long width = SafeStrToInt(settings.GetSetting("fensterbreite", "1200"));
    const long long height = SafeStrToInt(settings.GetSetting("fensterhoehe", "700"));
    if (left + width > screen.width()) {
        left = screen.width() - (width + 25);
    }
    if (top + height > screen.height()) {
        top = screen.height() - (height + 100);
    }
    return QRect(static_cast<int>(std::max(left, 0LL)), static_cast<int>(std::max(top, 0LL)),
                 static_cast<int>(width), static_cast<int>(height));
}

void SaveWindowGeometry(SettingsStore& settings, QRect geometry) {
    settings.SetSettingInt("fensterlinks", geometry.left());
    settings.SetSettingInt("fensteroben", geometry.top());
    settings.SetSettingInt("fensterbreite", geometry.width());
    settings.SetSettingInt("fensterhoehe", geometry.height());
}

}  // namespace tq
