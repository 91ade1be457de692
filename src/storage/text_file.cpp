#include "storage/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "storage/program_error.h"

namespace tq {

namespace {

QString ToQString(const std::string& path) {
    return QString::fromStdString(path);
}

[[noreturn]] void ThrowWriteError(const std::string& path) {
    throw FileError("Die Datei \"" + path + "\" konnte nicht gespeichert werden.");
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    QSaveFile file(ToQString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        ThrowWriteError(path);
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.commit()) {
        ThrowWriteError(path);
    }
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    size_t total = 0;
    for (const auto& line : lines) {
        total += line.size() + 2;
    }
    bytes.reserve(total);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    WriteFileAtomically(path, bytes);
}

std::string ReadWholeFile(const std::string& path) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError("Die Datei \"" + path + "\" konnte nicht gelesen werden.");
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw FileError("Die Datei \"" + path + "\" konnte nicht gelesen werden.");
    }
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) {
            end = bytes.size();
        }
        size_t lineEnd = end;
        if (!lastLine && lineEnd > start && bytes[lineEnd - 1] == '\r') {
            --lineEnd;
        }
        lines.emplace_back(bytes.substr(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    return SplitLines(ReadWholeFile(path));
}

bool FileExists(const std::string& path) {
    const QFileInfo info(ToQString(path));
    return info.exists() && info.isFile();
}

}  // namespace tq
