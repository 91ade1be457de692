#include "storage/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include "base/program_error.h"
#include "storage/line_cursor.h"
#include "storage/replaced_file.h"

namespace tq {

namespace {

QString ToQString(const std::string& path) {
    return QString::fromStdString(path);
}

[[noreturn]] void ThrowWriteError(const std::string& path) {
    throw FileError("Die Datei \"" + path + "\" konnte nicht gespeichert werden.");
}

// A kept file behind a link is written only where the link's own folder reaches; a created file
// takes the link's place. QSaveFile alone would write to wherever the link points.
void HandleLinkInPlace(const std::string& path, FileKind kind) {
    const QFileInfo info(ToQString(path));
    if (!info.isSymLink()) {
        return;
    }
    if (kind == FileKind::Created) {
        if (!QFile::remove(info.absoluteFilePath())) {
            ThrowWriteError(path);
        }
        return;
    }
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString target = info.canonicalFilePath();
    if (folder.isEmpty() || target.isEmpty() || !target.startsWith(folder + u'/')) {
        throw FileRefused("Die Datei \"" + path +
                          "\" ist eine Verknüpfung zu einer Datei außerhalb des Datenordners. Sie "
                          "wurde nicht gespeichert.");
    }
}

// Whether everything written so far has reached the disk itself, not only the system's cache: a
// full disk may show itself only then, and the file must not be replaced before.
bool SyncedToDisk(QSaveFile& file) {
    return file.flush() && ::fsync(file.handle()) == 0;
}

// The disk gets the written bytes while the rest of the file is still being built, instead of all
// of them at the closing sync, which for a large database took as long as the writing itself. Only
// a start: the closing sync still waits for all of it and reports any failure.
class WritebackStarter {
  public:
    explicit WritebackStarter(int fd) : fd_(fd) {}

    void Written(size_t bytes) {
        written_ += static_cast<off_t>(bytes);
        if (written_ - started_ >= kStep) {
#ifdef __linux__
            ::sync_file_range(fd_, started_, written_ - started_, SYNC_FILE_RANGE_WRITE);
#endif
            started_ = written_;
        }
    }

  private:
    static constexpr off_t kStep = off_t{8} << 20;
    int fd_;
    off_t started_ = 0;
    off_t written_ = 0;
};

// Writes the pieces one after the other into a temporary file that replaces the file only once
// all of it is on the disk; otherwise the temporary file goes and the file stays as it was.
// Unbuffered, so that every write reaches the system and its failure is seen: QSaveFile takes
// no notice of a failure when it empties its own buffer at the end.
void WritePiecesAtomically(const std::string& path,
                           const std::function<void(const PieceWriter& write)>& writePieces,
                           FileKind kind) {
    HandleLinkInPlace(path, kind);
    QSaveFile file(ToQString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ThrowWriteError(path);
    }
    ReplacedFile replaced(path);
    const auto giveUp = [&file, &path] {
        file.cancelWriting();
        ThrowWriteError(path);
    };
    WritebackStarter writeback(file.handle());
    try {
        writePieces([&file, &giveUp, &writeback](std::string_view piece) {
            const auto size = static_cast<qint64>(piece.size());
            if (file.write(piece.data(), size) != size) {
                giveUp();
            }
            writeback.Written(piece.size());
        });
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!SyncedToDisk(file)) {
        giveUp();
    }
    replaced.Finish();
    if (!file.commit()) {
        ThrowWriteError(path);
    }
    replaced.LetGoAfterReplacement();
}

}  // namespace

void ThrowReadError(const std::string& path) {
    throw FileError("Die Datei \"" + path + "\" konnte nicht gelesen werden.");
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, FileKind kind) {
    WritePiecesAtomically(
        path, [bytes](const PieceWriter& write) { write(bytes); }, kind);
}

void WriteFileAtomically(const std::string& path, const std::vector<std::string>& pieces,
                         FileKind kind) {
    WritePiecesAtomically(
        path,
        [&pieces](const PieceWriter& write) {
            for (const std::string& piece : pieces) {
                write(piece);
            }
        },
        kind);
}

void WriteFileAtomically(const std::string& path,
                         const std::function<void(const PieceWriter& write)>& writePieces,
                         FileKind kind) {
    WritePiecesAtomically(path, writePieces, kind);
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines, FileKind kind) {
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
    WriteFileAtomically(path, bytes, kind);
}

std::string ReadWholeFile(const std::string& path) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ThrowReadError(path);
    }
    // Read straight into the result: database files are large, and a second copy would double
    // the memory that loading needs.
    std::string bytes(static_cast<size_t>(std::max<qint64>(file.size(), 0)), '\0');
    qint64 filled = 0;
    while (filled < static_cast<qint64>(bytes.size())) {
        const qint64 read =
            file.read(bytes.data() + filled, static_cast<qint64>(bytes.size()) - filled);
        if (read <= 0) {
            break;
        }
        filled += read;
    }
    if (file.error() != QFileDevice::NoError) {
        ThrowReadError(path);
    }
    bytes.resize(static_cast<size_t>(filled));
    // A file that grew meanwhile, or one whose size the system does not know in advance.
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ThrowReadError(path);
    }
    bytes.append(rest.constData(), static_cast<size_t>(rest.size()));
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    LineCursor cursor(bytes);
    std::string_view line;
    while (cursor.Next(line)) {
        lines.emplace_back(line);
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
