#pragma once

#include <QMimeData>
#include <QStringList>
#include <memory>

class QObject;

namespace tq {

// Files as a drag offers them to other programs: a list of file URLs, which the platform turns
// into what the receiver reads (the dropped-file list on Windows, "text/uri-list" elsewhere).
std::unique_ptr<QMimeData> FileDragMimeData(const QStringList& paths);

// Runs the modal drag of `data` from `source`, offered for copying only; true once it was
// dropped somewhere.
bool RunCopyDrag(QObject* source, std::unique_ptr<QMimeData> data);

// The local files that dropped data names, in their order; empty when it names none.
QStringList DroppedLocalFiles(const QMimeData* data);

}  // namespace tq
