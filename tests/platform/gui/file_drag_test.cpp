/*
 * Tests FileDragMimeData, which packs local paths as a "text/uri-list" and nothing else, and
 * DroppedLocalFiles, which reads back only local file URLs. Paths with umlauts, blanks, '&' and
 * '#' survive the round trip. Plain text and null data give an empty list.
 */
#include "platform/file_drag.h"

#include <gtest/gtest.h>
#include <QUrl>

namespace tq {
namespace {

TEST(FileDragTest, OfferedFilesComeBackAsTheyWereWithUmlautsAndBlanks) {
    const QStringList paths{"/daten/files/Übersicht März.pdf", "/daten/files/a&b#c.txt"};
    const std::unique_ptr<QMimeData> data = FileDragMimeData(paths);
    EXPECT_EQ(data->formats(), QStringList{"text/uri-list"});
    EXPECT_EQ(DroppedLocalFiles(data.get()), paths);
}

TEST(FileDragTest, OnlyLocalFilesCountAsDropped) {
    QMimeData mixed;
    mixed.setUrls({QUrl("https://example.org/a.pdf"), QUrl::fromLocalFile("/tmp/b.pdf")});
    // The https URL is not local, so only the file URL is kept.
    EXPECT_EQ(DroppedLocalFiles(&mixed), QStringList{"/tmp/b.pdf"});
    QMimeData text;
    text.setText("/tmp/b.pdf");
    EXPECT_TRUE(DroppedLocalFiles(&text).isEmpty());
    EXPECT_TRUE(DroppedLocalFiles(nullptr).isEmpty());
}

}  // namespace
}  // namespace tq
