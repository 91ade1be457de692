/*
 * Turns user-picked documents into file links and links back into documents, centred on the files
 * folder of the data folder. MakeFileLink first offers to rename a blank-containing file name. It
 * then either cuts the path below the files folder or copies or moves the document into that
 * folder. LinkedDocument resolves a link path to the real file and refuses one outside the folder.
 * FileLinkAtColumn finds the link under the caret. Questions and message bubbles go through Seams.
 */
#include "notes/file_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "notes/link_formats.h"
#include "storage/platform_paths.h"

namespace tq {

namespace {

// These are the indices of the buttons given to AskWithButtons, in the order of their labels.
enum FileTransfer : int { kCopy = 0, kMove = 1, kCancel = 2 };

constexpr std::string_view kExistsAlready =
    "Diese Datei (eine Datei dieses Namens) existiert bereits";

QString FromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether `path` lies inside `folder`, both resolved to what they really are.
bool LiesInside(const QString& path, const QString& folder) {
    // canonicalFilePath resolves symbolic links and "..", and is empty for a path that does not
    // exist, so a missing file or folder counts as outside.
    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    const QString resolvedPath = QFileInfo(path).canonicalFilePath();
    // The appended "/" keeps a sibling folder such as "files2" from matching the folder "files".
    return !resolvedFolder.isEmpty() && !resolvedPath.isEmpty() &&
           resolvedPath.startsWith(resolvedFolder + u'/');
}

// Copies, refusing to replace a file that is already there; true when our copy stands.
bool CopyWithoutReplacing(const QString& source, const QString& target) {
    // A present target and a failed copy both give false, so callers never remove the source
    // without a copy in place.
    return !QFileInfo::exists(target) && QFile::copy(source, target);
}

// Offers to write the blanks of a file name as "_". The file under its old name goes only once
// the copy under the new one stands; otherwise the file is linked as it is.
QString CorrectBlanksOnRequest(const QString& path, Seams& seams) {
    const QFileInfo file(path);
    if (!file.fileName().contains(u' ') ||
        !seams.ConfirmDefaultYes("Der Dateiname enthält ein Leerzeichen. Der Verweis wird nicht "
                                 "funktionieren. Soll das korrigiert werden?")) {
        return path;
    }
    // Example: "/data/my notes.pdf" becomes "/data/my_notes.pdf"; only the file name changes, not
    // the folders above it.
    const QString corrected = file.dir().filePath(QString(file.fileName()).replace(u' ', u'_'));
    if (!CopyWithoutReplacing(path, corrected)) {
        return path;
    }
    // This runs only after the copy succeeded. If the removal fails, the old file stays, but the
    // corrected name is still linked.
    QFile::remove(path);
    return corrected;
}

// Brings a document from elsewhere into the files folder; the file name to link, or nothing.
std::optional<QString> BringIntoFilesFolder(const QString& path, const QString& filesFolder,
                                            bool moveWithoutAsking, Seams& seams) {
    // With moveWithoutAsking set, no question is asked and the document is moved.
    int transfer = kMove;
    if (!moveWithoutAsking) {
        transfer = seams.AskWithButtons("Achtung",
                                        "Die Datei befindet sich nicht im /files - "
                                        "Unterverzeichnis\r",
                                        {"Kopie anlegen", "verschieben", "abbrechen"}, kCancel);
    }
    // Any other answer, kCancel included, brings nothing in.
    if (transfer != kCopy && transfer != kMove) {
        return std::nullopt;
    }
    const QString name = QFileInfo(path).fileName();
    const QString target = filesFolder + name;
    // An existing file of that name is linked instead after the user is told; the picked document
    // is neither copied nor removed.
    if (QFileInfo::exists(target)) {
        seams.ShowMessageBubble(std::string(kExistsAlready));
        return name;
    }
    // mkpath creates the folder and any missing parents, and leaves a present folder as it is.
    QDir().mkpath(filesFolder);
    if (!CopyWithoutReplacing(path, target)) {
        return std::nullopt;
    }
    if (transfer == kMove) {
        QFile::remove(path);
    }
    return name;
}

}  // namespace

// Example: DataFolder "/home/u/tq/" gives "/home/u/tq/files/". No delimiter is inserted before
// "files", so DataFolder must already end in one.
std::string FilesFolder(const DataFolderState& state) {
    return state.DataFolder + "files" + PathDelimiterFor(state.HostPlatform);
}

std::optional<std::string> LinkedDocument(const DataFolderState& state,
                                          std::string_view pathBelow) {
    std::string below(pathBelow);
    // Links are stored with "/", and on Windows it becomes "\" so the joined path matches the
    // native FilesFolder.
    if (state.HostPlatform == Platform::kWindows) {
        std::replace(below.begin(), below.end(), '/', '\\');
    }
    const QString folder = FromStd(FilesFolder(state));
    const QString document = folder + FromStd(below);
    // The returned path is the resolved one, so the caller gets the real file rather than a path
    // with ".." or a link in it.
    if (!QFileInfo(document).isFile() || !LiesInside(document, folder)) {
        return std::nullopt;
    }
    return QFileInfo(document).canonicalFilePath().toStdString();
}

std::optional<QString> FileLinkAtColumn(QStringView paragraph, int column) {
    // Tabs become blanks first, so the trim and the blank that ends the link treat them alike.
    QString line = paragraph.toString().replace(u'\t', u' ');
    // Every code point up to 32, meaning control characters and the blank, counts as outer space
    // for the trim.
    const auto outer = [](QChar c) { return c.unicode() <= 32; };
    while (!line.isEmpty() && outer(line.back())) {
        line.chop(1);
    }
    const qsizetype first = std::find_if_not(line.cbegin(), line.cend(), outer) - line.cbegin();
    line.remove(0, first);
    const qsizetype at = line.indexOf(u"file://");
    if (at < 0) {
        return std::nullopt;
    }
    const QStringView rest = QStringView(line).sliced(at);
    // The link runs to the first blank after it, or to the end of the line.
    const QString link =
        rest.first(rest.contains(u' ') ? rest.indexOf(u' ') : rest.size()).toString();
    // The link's start counted from 1, against the caret's column counted from 0.
    const qsizetype p = at + 1;
    // Example: a link found at 4 with length 20 gives p=5. Columns 6 through 25 return it; columns
    // 5 and 26 do not.
    if (column <= p || column >= p + link.size() + 1) {
        return std::nullopt;
    }
    return link;
}

std::optional<std::string> MakeFileLink(const DataFolderState& state, const std::string& path,
                                        bool moveWithoutAsking, Seams& seams) {
    const QString filesFolder = FromStd(FilesFolder(state));
    const QString document =
        CorrectBlanksOnRequest(QDir::toNativeSeparators(QDir::cleanPath(FromStd(path))), seams);
    const QFileInfo file(document);
    // The document's folder is taken in native form with a trailing separator. A file directly in
    // the files folder then matches it exactly, and one further below matches it as a prefix.
    const QString folder = QDir::toNativeSeparators(file.path()) + QDir::separator();
    if (folder.startsWith(filesFolder)) {
        return FileLink(document.sliced(filesFolder.size()).toStdString());
    }
    const std::optional<QString> name =
        BringIntoFilesFolder(document, filesFolder, moveWithoutAsking, seams);
    if (!name) {
        return std::nullopt;
    }
    // A link ends at the first blank, so the blank after the name separates it from whatever text
    // follows.
    return FileLink(name->toStdString() + " ");
}

}  // namespace tq
