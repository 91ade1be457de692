/*
 * Tests IconNames, the sorted list of icon names, and IconPicture, which draws a named icon at a
 * requested size. Each icon must be non-null, report the asked size and be partly but not wholly
 * opaque. Unknown, differently cased or suffixed names and an empty size give a null pixmap.
 */
#include "platform/icon_pictures.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>

namespace tq {
namespace {

// Converting to ARGB32 lets qAlpha read alpha whatever format the pixmap holds. Any pixel that is
// not fully transparent counts.
int OpaquePixels(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++count;
            }
        }
    }
    return count;
}

TEST(IconPicturesTest, NamesHoldEveryIconTheWindowsUse) {
    QStringList expected =
        QString(
            "save new_note keyword cross_reference file_link bibliography manual settings "
            "star_empty star_full pin_empty pin_full lock delete created_date undo refresh italic "
            "bold bullet_list heading reference_card copy_citation list_top list_up list_down "
            "keyword_combine outline_up outline_down outline_in outline_out open new close donate "
            "resize_grip print")
            .split(' ');
    // The comparison below is order-sensitive, so the expected names are sorted to match the
    // sorted order IconNames returns.
    expected.sort();
    // Joined, so a mismatch prints readable names.
    EXPECT_EQ(IconNames().join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST(IconPicturesTest, EveryIconDrawsSomethingAtTheAskedSize) {
    const QStringList names = IconNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(48, 32)}) {
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            const QPixmap picture = IconPicture(name, size);
            ASSERT_FALSE(picture.isNull());
            // deviceIndependentSize divides out the device pixel ratio, so the reported size
            // matches the asked size.
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), size);
            const int pixels = size.width() * size.height();
            const int opaque = OpaquePixels(picture);
            // More than a twentieth must be drawn: 16x16 = 256 pixels needs over 12 opaque, and
            // 48x32 = 1536 needs over 76.
            EXPECT_GT(opaque, pixels / 20);
            // A transparent background, not a filled square.
            EXPECT_LT(opaque, pixels);
        }
    }
}

// Names match exactly, so "SAVE" and "save.svg" fail where "save" works. A zero width or height
// also gives a null picture.
TEST(IconPicturesTest, UnknownNameOrEmptySizeGivesNullPicture) {
    const struct {
        QString name;
        QSize size;
    } cases[] = {
        {"no_such_icon", QSize(24, 24)}, {"", QSize(24, 24)},   {"save.svg", QSize(24, 24)},
        {"SAVE", QSize(24, 24)},         {"save", QSize(0, 0)}, {"save", QSize(24, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " at " + std::to_string(c.size.width()) + "x" +
                     std::to_string(c.size.height()));
        EXPECT_TRUE(IconPicture(c.name, c.size).isNull());
    }
}

}  // namespace
}  // namespace tq
