/*
 * Reads and writes the tab-indented outline files and guards their saving. ParseOutline splits the
 * bytes into lines, turns each line's leading TABs and blanks into a depth, and hands the nodes to
 * OutlineTree::AppendInDocumentOrder, stopping at the first line that jumps more than one level
 * deeper. OutlineFileBytes writes the tree back in the same form. SaveOutline runs its checks in a
 * fixed order on an OutlineSaveGuard the caller keeps per outline: it refuses a partial tree,
 * confirms an outside change and asks about a large change. Only then does it write the file and
 * store its signature for the next save.
 */
#include "notes/outline_file.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstdlib>

#include "base/seams.h"
#include "base/slow_system.h"
#include "storage/outside_change_guard.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// CR LF, LF and a lone CR each end a line; the empty rest after the last break is no line.
std::vector<std::string_view> OutlineLines(std::string_view bytes) {
    // Example: "a\r\nb\rc\n" gives "a", "b", "c", while "a\n\nb" keeps the empty middle line,
    // which ParseOutline reads as an empty top-level node.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') {
            continue;
        }
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}

bool IsIndent(char c) {
    return c == '\t' || c == ' ';
}

std::string LevelJumpError(std::size_t lineNumber, std::size_t level, std::size_t previousDepth,
                           std::string_view text) {
    // The jump is counted from the previous node's level: a node on level 1 followed by one on
    // level 4 reads "um 3 Ebenen tiefer".
    return "Die Gliederung springt in Zeile " + std::to_string(lineNumber) + " um " +
           std::to_string(level - previousDepth) + " Ebenen tiefer: \"" + std::string(text) +
           "\" (Ebene " + std::to_string(level) + "). Die Gliederung wurde nur bis dahin gelesen.";
}

// A text as one line that reads back on its own level.
std::string WrittenText(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    // Leading TABs and blanks are dropped because ParseOutline would read them as extra depth.
    std::size_t start = 0;
    while (start < line.size() && IsIndent(line[start])) {
        ++start;
    }
    return line.substr(start);
}

void AppendLines(const std::vector<OutlineNode>& list, std::size_t depth, std::string& out) {
    for (const OutlineNode& node : list) {
        out.append(depth, '\t');
        out += WrittenText(node.text);
        out += "\r\n";
        AppendLines(node.children, depth + 1, out);
    }
}

// The file name of the path without ".tree".
std::string OutlineName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.ends_with(kOutlineFileExtension)) {
        name.remove_suffix(std::string_view(kOutlineFileExtension).size());
    }
    return std::string(name);
}

}  // namespace

std::string OutlineLargeChangeQuestion(std::string_view name, long long fileLines,
                                       long long nodes) {
    return "Die Gliederung \"" + std::string(name) + "\" wurde nicht gespeichert: Die Datei hat " +
           std::to_string(fileLines) + " Zeilen, die Gliederung jetzt " + std::to_string(nodes) +
           ". So große Änderungen geschehen oft aus Versehen." + MessageLineBreak +
           "Trotzdem speichern? Mit \"Nein\" bleibt die Datei, wie sie ist, und weitere " +
           "Änderungen dieser Gliederung werden bis zum nächsten Laden nicht gespeichert.";
}

OutlineRead ParseOutline(std::string_view bytes) {
    OutlineRead read;
    std::vector<OutlineTree::ReadNode> nodes;
    // The depth the next node may have at most: one below the node before.
    std::size_t deepest = 0;
    const std::vector<std::string_view> lines = OutlineLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        std::size_t level = 0;
        while (level < line.size() && IsIndent(line[level])) {
            ++level;
        }
        const std::string_view text = line.substr(level);
        // The first line always starts the top level, whatever its indent.
        if (nodes.empty()) {
            level = 0;
        } else if (level > deepest) {
            read.complete = false;
            read.error = LevelJumpError(i + 1, level, deepest - 1, text);
            break;
        }
        nodes.push_back({level, std::string(text)});
        deepest = level + 1;
    }
    // The tree is new, so its last path is the top level alone, and every collected node fits at
    // its depth.
    read.tree.AppendInDocumentOrder(std::move(nodes));
    return read;
}

std::string OutlineFileBytes(const OutlineTree& tree) {
    std::string out;
    AppendLines(tree.TopLevel(), 0, out);
    return out;
}

std::optional<OutlineRead> LoadOutline(const std::string& path) {
    if (!FileExists(path)) {
        return std::nullopt;
    }
    return ParseOutline(ReadWholeFile(path));
}

bool IsOutlineFileName(std::string_view name) {
    const std::string_view extension = kOutlineFileExtension;
    // The name must be longer than ".tree" alone, and any "..", even inside a name such as
    // "a..b.tree", is refused.
    if (name.size() <= extension.size() || !name.ends_with(extension) ||
        name.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || c == '/' || c == '\\' || c == ':' || c == '"') {
            return false;
        }
    }
    return true;
}

std::string OutlineFileNameOrDefault(std::string_view setting) {
    return IsOutlineFileName(setting) ? std::string(setting) : kDefaultOutlineFileName;
}

std::string NewOutlineFileName(std::string_view typedName) {
    // Two typed bytes or fewer give no name: "ab" is refused, while "abc" becomes "abc.tree".
    if (typedName.size() <= 2) {
        return {};
    }
    std::string name = std::string(typedName) + kOutlineFileExtension;
    return IsOutlineFileName(name) ? name : std::string();
}

std::vector<std::string> OutlineNamesInFolder(const std::string& folder) {
    const std::string_view extension = kOutlineFileExtension;
    const QStringList files =
        QDir(QString::fromStdString(folder))
            .entryList({QStringLiteral("*.tree")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    std::vector<std::string> names;
    for (const QString& file : files) {
        const std::string name = file.toStdString();
        // Only names with at least two bytes before ".tree" are kept: "a.tree" is left out, and
        // "ab.tree" gives "ab".
        if (name.ends_with(extension) && name.size() > extension.size() + 1) {
            names.push_back(name.substr(0, name.size() - extension.size()));
        }
    }
    return names;
}

OutlineSaveResult SaveOutline(Seams& seams, const std::string& path, const OutlineTree& tree,
                              OutlineSaveGuard& guard) {
    // A tree cut short at a level jump would replace the whole file with its first part, so every
    // save refuses it, and the message is shown once.
    if (!guard.loadedCompletely) {
        if (!guard.refusalTold) {
            guard.refusalTold = true;
            seams.ShowMessageBubble(kOutlinePartialTreeNotice);
        }
        return OutlineSaveResult::kRefusedPartialTree;
    }
    // The outside-change check comes before the existing file is read for counting, so a declined
    // overwrite ends the save before any question.
    ConfirmOverwriteIfChangedOutside(seams, path, guard.fileSignature);
    // A change this large may be a slip, so the user decides; the answer "Nein" holds for this
    // outline, so that the question does not come with every later change.
    if (FileExists(path)) {
        // The file's lines, blank ones included, are compared with the tree's nodes: 120 lines
        // against 60 nodes differ by 60, which reaches 50 and asks.
        const auto lines = static_cast<long long>(OutlineLines(ReadWholeFile(path)).size());
        if (std::llabs(lines - tree.NodeCount()) >= kOutlineLargeChangeLines) {
            // Once the user has kept the file, largeChangeKept skips the question, so later saves
            // end here silently.
            if (guard.largeChangeKept || !seams.ConfirmDefaultNo(OutlineLargeChangeQuestion(
                                             OutlineName(path), lines, tree.NodeCount()))) {
                guard.largeChangeKept = true;
                return OutlineSaveResult::kSkippedLargeChange;
            }
        }
    }
    const std::string bytes = OutlineFileBytes(tree);
    RetryAfterSlowSystemPause(seams, [&] { WriteFileAtomically(path, bytes); });
    // The new signature makes the next save's outside-change check compare against what was just
    // written.
    guard.fileSignature = SignatureOf(path);
    return OutlineSaveResult::kWritten;
}

}  // namespace tq
