#include "storage/file_signature.h"

#include <QDateTime>
#include <QFileInfo>

namespace tq {

FileSignature SignatureOf(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    // Something else in the file's place is no version of it: writing will fail on it anyway.
    if (!info.isFile()) {
        return {};
    }
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch(),
            info.metadataChangeTime().toMSecsSinceEpoch()};
}

}  // namespace tq
