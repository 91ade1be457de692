#include "storage/platform_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tq {

std::string GetPlatformTag() {
#ifdef Q_OS_WIN
    return "win";
#else
    return "linux";
#endif
}

std::string PathDelimiterFor(std::string_view tag) {
    return tag == "win" ? "\\" : "/";
}

std::string GetProgramFolder(std::string_view /*tag*/) {
    // Without an application object (a test, a tool) Qt cannot tell; the kernel can.
    const QString executable =
        QCoreApplication::instance() != nullptr
            ? QCoreApplication::applicationFilePath()
            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString folder = QDir::toNativeSeparators(QFileInfo(executable).absolutePath());
    return folder.toStdString() + PathDelimiterFor(GetPlatformTag());
}

std::string ComputerIdFromDriveSize(long long driveSize) {
    return driveSize > 0 ? std::to_string(driveSize) : "-1";
}

}  // namespace tq
