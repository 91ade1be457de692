#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notes/outline_tree.h"
#include "storage/file_signature.h"

namespace tq {

class Seams;

inline constexpr const char* kDefaultOutlineFileName = "ideen.tree";
inline constexpr const char* kOutlineFileExtension = ".tree";

// A tree read from an outline file. A level jump stops the reading: the nodes before the
// failing line stay, `complete` is false and `error` says where in German.
struct OutlineRead {
    OutlineTree tree;
    bool complete = true;
    std::string error;
};

// Lines end with CR LF, LF or a lone CR; each leading TAB or blank is one level deeper.
OutlineRead ParseOutline(std::string_view bytes);
// The file of the tree: per node its depth in TABs and its text, CR LF after every line. Leading
// blanks and TABs of a text are dropped, and line breaks in it become blanks, so every text
// reads back as the same node on the same level.
std::string OutlineFileBytes(const OutlineTree& tree);
// Reads the outline file; empty when there is none. Throws FileError when it cannot be read.
std::optional<OutlineRead> LoadOutline(const std::string& path);

// A plain file name inside the data folder ending in ".tree": no folder parts ("/", "\", "..",
// a drive ":"), no control characters and no '"'.
bool IsOutlineFileName(std::string_view name);
// The setting's file name when it is one, else "ideen.tree".
std::string OutlineFileNameOrDefault(std::string_view setting);
// The file name of a new outline typed by the user: the name + ".tree"; empty when the name has
// two bytes or less or does not give a valid file name.
std::string NewOutlineFileName(std::string_view typedName);
// The outline names of the data folder (file names without ".tree"), leaving out names of one
// byte or less, sorted.
std::vector<std::string> OutlineNamesInFolder(const std::string& folder);

// What the outline tab knows about the tree it saves.
struct OutlineSaveGuard {
    // False after a load stopped at a level jump: that tree must never replace its file.
    bool loadedCompletely = true;
    // The refusal is told once.
    bool refusalTold = false;
    // The user chose to keep the file after a large change: later saves of this outline are
    // skipped without asking again, until it is loaded anew.
    bool largeChangeKept = false;
    // The file as read or last written: a file another program changed since is written over
    // only when the user says so.
    std::optional<FileSignature> fileSignature;
};

enum class OutlineSaveResult { kWritten, kSkippedLargeChange, kRefusedPartialTree };

inline constexpr int kOutlineLargeChangeLines = 50;
inline constexpr const char* kOutlinePartialTreeNotice =
    "Die Gliederung wurde nicht vollständig gelesen und wird daher nicht gespeichert, damit die "
    "Datei erhalten bleibt.";

// The question before a change of 50 lines or more replaces the file of the outline `name`.
std::string OutlineLargeChangeQuestion(std::string_view name, long long fileLines, long long nodes);

// The one save of an outline. Refuses a tree not loaded completely (telling so the first time).
// A file another program changed since it was read or last written is written over only after a
// "Ja"; "Nein" throws SaveDeclined and the change stays in the program.
// A change of 50 lines or more against the existing file is written only when the user says "Ja"
// to the question; after a "Nein" the file is kept and so are the later saves skipped. Writes
// atomically, after a failure once more following the slow-system pause. A second failure throws
// FileError.
OutlineSaveResult SaveOutline(Seams& seams, const std::string& path, const OutlineTree& tree,
                              OutlineSaveGuard& guard);

}  // namespace tq
