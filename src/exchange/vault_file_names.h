#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "storage/record_table.h"

namespace tq {

// File names in a vault are cut to this many bytes before the numbering and ".md", well within
// what file systems allow.
inline constexpr size_t kVaultNameLimit = 200;

// A name that every file system takes: the characters that names cannot hold (\ / : * ? " < > |
// and control characters) become blanks, dots and blanks at the start and the end go (a leading
// dot hides the file), and the name is cut to kVaultNameLimit bytes at a character boundary.
// `fallback` stands in for a name that nothing is left of.
std::string VaultFileStem(std::string_view name, std::string_view fallback);

// The name of a note's file without ".md": its title.
std::string NoteFileStem(const RecordRow& note);
// The name of a reference's file without ".md": label, year and title, cut to 40 bytes, less its
// last word.
std::string ReferenceFileStem(const RecordRow& reference);

// Hands out the file names of one export, so that no file of it overwrites another: a name
// given before gets " (2)", " (3)"... before its ".md". Case is ignored in the comparison,
// because the vault may lie on a file system that ignores it.
class VaultFileNames {
  public:
    std::string Claim(const std::string& stem);
    // Whether a file of this export already has the name ("Notiz.md"), case ignored.
    bool Claimed(const std::string& fileName) const;

  private:
    std::unordered_set<std::string> claimed_;
};

}  // namespace tq
