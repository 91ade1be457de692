#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// What a save does when a symbolic link stands in place of the file, so that a link planted in a
// shared data folder never makes a save overwrite a file somewhere else on the disk.
enum class FileKind {
    // A file the program keeps and reads again: a link is followed only when its target lies in
    // the folder that holds the link (or below it); otherwise the save fails and writes nothing.
    Kept,
    // A file the program makes anew every time: the link itself is replaced by the file.
    Created,
};

// Every persistent file goes through these: UTF-8 without BOM, CR LF after every line, and an
// atomic replacement, so a crash or a full disk never leaves a half-written file.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         FileKind kind = FileKind::Kept);
// The same for a file built in pieces, written one after the other.
void WriteFileAtomically(const std::string& path, const std::vector<std::string>& pieces,
                         FileKind kind = FileKind::Kept);
// Takes the pieces of a file in order; each is written before it returns, so the caller may
// reuse its memory at once. Throws FileError when a write fails.
using PieceWriter = std::function<void(std::string_view piece)>;
// The same for a file whose pieces `writePieces` hands to the writer as it builds them, so the
// file is never whole in memory. Should anything fail on the way, also in `writePieces`, the
// file stays as it was.
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const PieceWriter& write)>& writePieces,
                         FileKind kind = FileKind::Kept);
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    FileKind kind = FileKind::Kept);

// The German error for a file that cannot be read.
[[noreturn]] void ThrowReadError(const std::string& path);

// The whole file as bytes; throws FileError when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Splits on LF and drops one CR before it, so CR LF and LF files read alike. A last line without
// a line break still counts; the empty rest after a final line break does not.
std::vector<std::string> SplitLines(std::string_view bytes);

std::vector<std::string> ReadTextLines(const std::string& path);

bool FileExists(const std::string& path);

}  // namespace tq
