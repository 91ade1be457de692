/*
 * Tells the running platform and its path delimiter, finds the executable's folder, and turns a
 * drive size into a computer id.
 */
#include "storage/platform_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tq {

Platform RunningPlatform() {
#ifdef Q_OS_WIN
    return Platform::kWindows;
#else
    return Platform::kOther;
#endif
}

std::string PathDelimiterFor(Platform platform) {
    return platform == Platform::kWindows ? "\\" : "/";
}

std::string GetProgramFolder() {
    // Without an application object (a test, a tool) Qt cannot tell; the kernel can.
    const QString executable =
        QCoreApplication::instance() != nullptr
            ? QCoreApplication::applicationFilePath()
            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // Native separators make the folder agree with the delimiter appended after it.
    const QString folder = QDir::toNativeSeparators(QFileInfo(executable).absolutePath());
    return folder.toStdString() + PathDelimiterFor(RunningPlatform());
}

std::string ComputerIdFromDriveSize(long long driveSize) {
    // A size of zero or below counts as unread and gives "-1".
    return driveSize > 0 ? std::to_string(driveSize) : "-1";
}

}  // namespace tq
