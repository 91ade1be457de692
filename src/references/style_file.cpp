/*
 * Stores a citation style table as a text file of one line per cell, and manages the "tqstyles"
 * folder inside the data folder. StyleFileLines and ApplyStyleFileLines map page, column and row
 * to a line number in a fixed order. The program-level load and save also record the path and its
 * signature, so that a later save over the same file asks first when it changed outside. File
 * names are checked to name a file right inside the style folder before any path is built, and a
 * style chosen from elsewhere is copied in.
 */
#include "references/style_file.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "storage/outside_change_guard.h"
#include "storage/platform_paths.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr std::string_view kStyleExtension = ".tqstyle";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kStyleSetting = "tqstyle";
constexpr std::string_view kDefaultStyleName = "AER.tqstyle";

int LineNumber(int page, int column, int row) {
    return (page - 1) * kStyleColumns * kStyleRows + (column - 1) * kStyleRows + row;
}

// Every line break (CR LF, a lone CR or a lone LF) as one blank.
std::string OnOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR LF becomes a single blank, not two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            line += ' ';
        } else if (c == '\r' || c == '\n') {
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// The name as the message shows it: a control character would garble the message.
std::string ShownName(std::string_view name) {
    std::string shown(name);
    for (char& c : shown) {
        if (IsControlByte(c)) {
            c = '?';
        }
    }
    return shown;
}

// Only a plain name of a file right inside the folder: no separator of any platform, no step up,
// and not the folder itself.
bool NamesFileInsideFolder(std::string_view name) {
    // Any "..", even inside a name such as "a..b", is refused.
    if (name.empty() || name == "." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : name) {
        if (IsControlByte(c)) {
            return false;
        }
    }
    return true;
}

// The part of a chosen path after its last separator; a file dialog may use "/" on every
// platform.
std::string ChosenFileName(const DataFolderState& folders, std::string_view path) {
    size_t cut = path.rfind('/');
    // The backslash counts as a separator only where the host uses it; elsewhere it stays part of
    // the file name.
    if (PathDelimiterFor(folders.HostPlatform) == "\\") {
        const size_t backslash = path.rfind('\\');
        if (backslash != std::string_view::npos &&
            (cut == std::string_view::npos || backslash > cut)) {
            cut = backslash;
        }
    }
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

QString CanonicalFolder(const QString& folder) {
    return QDir(folder).canonicalPath();
}

bool LiesInStyleFolder(const DataFolderState& folders, const std::string& path) {
    const QString styleFolder = CanonicalFolder(QString::fromStdString(StyleFolderPath(folders)));
    const QString chosenFolder =
        CanonicalFolder(QFileInfo(QString::fromStdString(path)).absolutePath());
    // canonicalPath is empty for a folder that does not exist, so a missing style folder never
    // matches.
    return !styleFolder.isEmpty() && styleFolder == chosenFolder;
}

// A file that cannot be read counts as different: replacing it is asked about.
bool SameBytes(const std::string& path, const std::string& bytes) {
    try {
        return ReadWholeFile(path) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

std::vector<std::string> StyleFileLines(const CitationStyleTable& style) {
    std::vector<std::string> lines(kStyleFileLines);
    for (int page = 1; page <= kStylePages; ++page) {
        for (int column = 1; column <= kStyleColumns; ++column) {
            for (int row = 1; row <= kStyleRows; ++row) {
                lines[static_cast<size_t>(LineNumber(page, column, row) - 1)] =
                    OnOneLine(style.Cell(page, column, row));
            }
        }
    }
    return lines;
}

void ApplyStyleFileLines(CitationStyleTable& style, const std::vector<std::string>& lines) {
    for (int page = 1; page <= kStylePages; ++page) {
        for (int column = 1; column <= kStyleColumns; ++column) {
            for (int row = 1; row <= kStyleRows; ++row) {
                const auto index = static_cast<size_t>(LineNumber(page, column, row) - 1);
                // A file with fewer lines leaves the missing cells empty; extra lines are ignored.
                std::string_view line = index < lines.size() ? lines[index] : std::string_view();
                // A byte-order mark is stripped from the first line only.
                if (index == 0 && line.starts_with(kByteOrderMark)) {
                    line.remove_prefix(kByteOrderMark.size());
                }
                // A lone CR is all that a line can still hold of a line break.
                style.Cell(page, column, row) = OnOneLine(line);
            }
        }
    }
}

void LoadCitationStyle(CitationStyleTable& style, const std::string& path) {
    ApplyStyleFileLines(style, ReadTextLines(path));
}

void SaveCitationStyle(const CitationStyleTable& style, const std::string& path) {
    WriteTextLines(path, StyleFileLines(style));
}

void LoadStyleOfProgram(CitationState& citation, const std::string& path) {
    LoadCitationStyle(citation.StyleTable, path);
    citation.StyleFileOnDisk = path;
    citation.StyleFileSignature = SignatureOf(path);
}

void SaveStyleOfProgram(Seams& seams, CitationState& citation, const std::string& path) {
    // Saving over the file last loaded or saved checks the recorded signature. Saving over a
    // different existing file asks with No as default, and a refusal throws SaveDeclined before
    // anything is written.
    if (path == citation.StyleFileOnDisk) {
        ConfirmOverwriteIfChangedOutside(seams, path, citation.StyleFileSignature);
    } else if (FileExists(path)) {
        // Another style of that name, or one another copy saved meanwhile.
        const std::string fileName = path.substr(path.find_last_of("/\\") + 1);
        if (!seams.ConfirmDefaultNo(ReplaceStyleQuestion(fileName))) {
            throw SaveDeclined("Die Zitierrichtlinie \"" + fileName +
                               "\" wurde nicht gespeichert. Ihre Änderungen bleiben erhalten.");
        }
    }
    SaveCitationStyle(citation.StyleTable, path);
    // Recorded after the write, so the next save over this path compares against the file just
    // written.
    citation.StyleFileOnDisk = path;
    citation.StyleFileSignature = SignatureOf(path);
}

std::string StyleNameInUse(const SettingsStore& settings) {
    return settings.GetSetting(kStyleSetting, kDefaultStyleName);
}

void SetStyleNameInUse(SettingsStore& settings, const std::string& fileName) {
    settings.SetSetting(kStyleSetting, fileName);
}

bool SaveStyleUnderNameInUse(Seams& seams, ProgramState& state) {
    const std::string name = StyleNameInUse(state.Settings);
    // An empty setting means there is no style to save, and false tells the caller nothing was
    // written.
    if (name.empty()) {
        return false;
    }
    // A stored name that fails the name check throws here, before the folder is created.
    const std::string path = StyleFilePath(state, name);
    EnsureStyleFolder(state);
    SaveStyleOfProgram(seams, state, path);
    return true;
}

std::string StyleFolderPath(const DataFolderState& folders) {
    return folders.DataFolder + "tqstyles" + PathDelimiterFor(folders.HostPlatform);
}

std::string StyleFileNameFor(std::string_view typedName) {
    std::string name(typedName);
    // The extension is added only when it appears nowhere in the name, so "x.tqstyle.bak" stays as
    // it is; an empty name stays empty.
    if (!name.empty() && name.find(kStyleExtension) == std::string::npos) {
        name += kStyleExtension;
    }
    return name;
}

std::string StyleFilePath(const DataFolderState& folders, std::string_view fileName) {
    if (!NamesFileInsideFolder(fileName)) {
        throw StyleNameError("Der Name \"" + ShownName(fileName) +
                             "\" kann nicht als Name einer Zitierrichtlinie verwendet werden. Er "
                             "muss eine Datei im Ordner \"tqstyles\" benennen und darf weder \"/\" "
                             "noch \"\\\" noch \"..\" noch Steuerzeichen enthalten.");
    }
    return StyleFolderPath(folders) + std::string(fileName);
}

void EnsureStyleFolder(const DataFolderState& folders) {
    const std::string folder = StyleFolderPath(folders);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QString::fromStdString(folder))) {
        throw FileError("Der Ordner \"" + folder + "\" konnte nicht angelegt werden.");
    }
}

std::string ReplaceStyleQuestion(std::string_view fileName) {
    std::string question = "Im Ordner \"tqstyles\" gibt es schon eine Zitierrichtlinie \"";
    question.append(fileName).append("\". Soll sie ersetzt werden?");
    return question;
}

std::optional<std::string> CopyStyleIntoFolder(
    const DataFolderState& folders, const std::string& chosenFile,
    const std::function<bool(const std::string& fileName)>& mayReplace) {
    const std::string name = ChosenFileName(folders, chosenFile);
    // Checked first: a chosen name that fails the check throws StyleNameError before any file is
    // read.
    const std::string target = StyleFilePath(folders, name);
    // A file chosen from the style folder itself is used in place, not copied over itself.
    if (LiesInStyleFolder(folders, chosenFile)) {
        return name;
    }
    // Read whole before the folder is touched: a file that cannot be read replaces nothing.
    const std::string bytes = ReadWholeFile(chosenFile);
    // An identical file is overwritten without asking; mayReplace is consulted only when the bytes
    // differ or the target cannot be read.
    if (FileExists(target) && !SameBytes(target, bytes) && !mayReplace(name)) {
        return std::nullopt;
    }
    EnsureStyleFolder(folders);
    WriteFileAtomically(target, bytes);
    return name;
}

}  // namespace tq
