/*
 * Converts between local file paths and the URL list a Qt drag carries: it builds the mime data,
 * runs a copy-only drag, and reads local files back out of a drop.
 */
#include "platform/file_drag.h"

#include <QDrag>
#include <QUrl>

namespace tq {

std::unique_ptr<QMimeData> FileDragMimeData(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    data->setUrls(urls);
    return data;
}

bool RunCopyDrag(QObject* source, std::unique_ptr<QMimeData> data) {
    // The drag deletes itself once it is over; it owns the data from here on.
    auto* drag = new QDrag(source);
    drag->setMimeData(data.release());
    // exec blocks until the drop or cancel; any result other than a copy counts as not dropped.
    return drag->exec(Qt::CopyAction) == Qt::CopyAction;
}

QStringList DroppedLocalFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        // URLs of other schemes are skipped, so a drop of web links alone gives an empty list.
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    return files;
}

}  // namespace tq
