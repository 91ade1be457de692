/*
 * RestoreWindowGeometry reads the four stored window settings and gives a rectangle for a screen
 * of the given size. Each unreadable or out-of-range value is replaced by its default, and the
 * window is moved back onto the screen. SaveWindowGeometry writes the rectangle back as decimal
 * text. StoredGeometry fills the four settings from strings, and each case below is checked on a
 * 1920 x 1080 screen.
 */
#include "app/window_geometry.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tq {
namespace {

SettingsStore StoredGeometry(const char* left, const char* top, const char* width,
                             const char* height) {
    SettingsStore settings;
    settings.SetSetting("fensterlinks", left);
    settings.SetSetting("fensteroben", top);
    settings.SetSetting("fensterbreite", width);
    settings.SetSetting("fensterhoehe", height);
    return settings;
}

struct GeometryCase {
    const char *left, *top, *width, *height;
    QRect expected;
};

void ExpectRestoredOnAFullHdScreen(std::initializer_list<GeometryCase> cases) {
    for (const GeometryCase& c : cases) {
        EXPECT_EQ(RestoreWindowGeometry(StoredGeometry(c.left, c.top, c.width, c.height),
                                        QSize(1920, 1080)),
                  c.expected)
            << c.left << "," << c.top << " " << c.width << "x" << c.height;
    }
}

TEST(WindowGeometryTest, DefaultsWithoutSettings) {
    EXPECT_EQ(RestoreWindowGeometry(SettingsStore(), QSize(1920, 1080)), QRect(100, 50, 1200, 700));
}

TEST(WindowGeometryTest, PullsTheWindowBackOntoTheScreen) {
    // Traced: left 1800 plus width 1200 passes 1920, so left becomes 695, 25 short of 1920 - 1200;
    // top 600 plus 700 passes 1080, so top becomes 280, 100 short of 1080 - 700. "12px" is read as
    // 12.
    ExpectRestoredOnAFullHdScreen({
        {"1800", "50", "1200", "700", QRect(695, 50, 1200, 700)},
        {"100", "-20", "1200", "700", QRect(100, 0, 1200, 700)},
        {"100", "600", "1200", "700", QRect(100, 280, 1200, 700)},
        // Wider than the screen: pulled left past the edge, then held at 0.
        {"10", "10", "2500", "1200", QRect(0, 0, 2500, 1200)},
        {"-300", "10", "800", "600", QRect(0, 10, 800, 600)},
        {"12px", "80", "1000", "700", QRect(12, 80, 1000, 700)},
    });
}

// Width and height are believed from 200 to 10000, left and top from -10000 to 10000; anything
// outside, or not a number, gives its own default of 100, 50, 1200 or 700 while the other values
// are kept.
TEST(WindowGeometryTest, UnreadableOrOutOfRangeValuesGiveTheirDefaults) {
    ExpectRestoredOnAFullHdScreen({
        {"100", "50", "2147483647", "700", QRect(100, 50, 1200, 700)},
        {"100", "50", "1200", "99999999999", QRect(100, 50, 1200, 700)},
        {"2147483000", "-2147483000", "1000", "600", QRect(100, 50, 1000, 600)},
        {"links", "oben", "breit", "hoch", QRect(100, 50, 1200, 700)},
        {"100", "50", "-1200", "-700", QRect(100, 50, 1200, 700)},
        {"100", "50", "199", "149", QRect(100, 50, 1200, 700)},
        {"100", "50", "10001", "10001", QRect(100, 50, 1200, 700)},
        {"-10001", "10001", "800", "600", QRect(100, 50, 800, 600)},
        // The edges of the ranges are still believed.
        {"-10000", "10", "200", "150", QRect(0, 10, 200, 150)},
        {"10", "10", "10000", "10000", QRect(0, 0, 10000, 10000)},
    });
}

TEST(WindowGeometryTest, SavedGeometryComesBack) {
    SettingsStore settings;
    SaveWindowGeometry(settings, QRect(120, 80, 1000, 640));
    EXPECT_EQ(settings.GetSetting("fensterlinks", ""), "120");
    EXPECT_EQ(settings.GetSetting("fensterhoehe", ""), "640");
    EXPECT_EQ(RestoreWindowGeometry(settings, QSize(1920, 1080)), QRect(120, 80, 1000, 640));
}

}  // namespace
}  // namespace tq
