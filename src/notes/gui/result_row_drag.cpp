/*
 * Packs a dragged result-list row as drag data under its own MIME type: this process's id, a
 * space, then the row number. It recognises such data by that process prefix, so rows from another
 * running copy are refused.
 */
#include "notes/gui/result_row_drag.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMimeData>

namespace tq {

namespace {

QByteArray ThisProcess() {
    return QByteArray::number(QCoreApplication::applicationPid());
}

}  // namespace

const char* ResultRowMimeType() {
    return "application/x-tarvelinquist-result-row";
}

QMimeData* ResultRowDragData(int row) {
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(ResultRowMimeType()),
                  ThisProcess() + ' ' + QByteArray::number(row));
    return data;
}

bool IsResultRowOfThisProgram(const QMimeData* data) {
    if (data == nullptr) {
        return false;
    }
    const QByteArray carried = data->data(QString::fromLatin1(ResultRowMimeType()));
    return carried.startsWith(ThisProcess() + ' ');
}

}  // namespace tq
