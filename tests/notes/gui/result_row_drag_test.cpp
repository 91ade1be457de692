/*
 * Checks that drag data made by ResultRowDragData is recognised by IsResultRowOfThisProgram. Data
 * of the same MIME type carrying another process id is refused, as are plain text and a null
 * pointer.
 */
#include "notes/gui/result_row_drag.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMimeData>
#include <memory>

namespace tq {
namespace {

TEST(ResultRowDragTest, OnlyARowOfThisProgramsListIsOne) {
    const std::unique_ptr<QMimeData> ours(ResultRowDragData(7));
    EXPECT_TRUE(IsResultRowOfThisProgram(ours.get()));

    QMimeData otherCopy;
    // The payload is the process id, a space and the row, with the id raised by one, so only the
    // process differs from our own data.
    otherCopy.setData(QString::fromLatin1(ResultRowMimeType()),
                      QByteArray::number(QCoreApplication::applicationPid() + 1) + " 7");
    QMimeData text;
    text.setText(QStringLiteral("7"));
    for (const QMimeData* data : {&otherCopy, &text, static_cast<QMimeData*>(nullptr)}) {
        EXPECT_FALSE(IsResultRowOfThisProgram(data));
    }
}

}  // namespace
}  // namespace tq
