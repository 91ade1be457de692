#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_error.h"
#include "base/seams.h"
#include "storage/citation_style_table.h"
#include "storage/program_state.h"

namespace tq {

// A style name that would not name a file inside the style folder: the setting may come from a
// data folder shared with others, so a name must never reach a file anywhere else.
class StyleNameError : public ProgramError {
  public:
    using ProgramError::ProgramError;
};

inline constexpr int kStyleFileLines = kStylePages * kStyleColumns * kStyleRows;

// The lines of a style file: line n holds the cell of page p, column c, row r with
// n = (p-1)*40 + (c-1)*10 + r. A line break inside a cell is written as one blank, so that no
// cell can shift the lines after it.
std::vector<std::string> StyleFileLines(const CitationStyleTable& style);

// Fills every cell from the lines of a style file: a missing line is an empty cell, lines beyond
// the cells are ignored, and a byte-order mark before the first line is dropped.
void ApplyStyleFileLines(CitationStyleTable& style, const std::vector<std::string>& lines);

// Throws FileError when the file cannot be read or written.
void LoadCitationStyle(CitationStyleTable& style, const std::string& path);
void SaveCitationStyle(const CitationStyleTable& style, const std::string& path);

// The style of the program read from, or written into, a style file, noting the file's version.
// Before its own file is written over after another program changed it, or another file of the
// name is replaced, the user is asked; "Nein" throws SaveDeclined and nothing is written.
void LoadStyleOfProgram(CitationState& citation, const std::string& path);
void SaveStyleOfProgram(Seams& seams, CitationState& citation, const std::string& path);

// The file name of the style in use, kept in the settings: "AER.tqstyle" while none is stored,
// empty after "Neu" until a style is saved or opened.
std::string StyleNameInUse(const SettingsStore& settings);
void SetStyleNameInUse(SettingsStore& settings, const std::string& fileName);

// Writes the style of the program into the style folder under the name in use, as its save does,
// without asking for a name. Returns false, writing nothing, while the style has no name. Throws
// as SaveStyleOfProgram, and StyleNameError for a name the folder cannot take.
bool SaveStyleUnderNameInUse(Seams& seams, ProgramState& state);

// The folder "tqstyles" of the data folder, ending with the path delimiter.
std::string StyleFolderPath(const DataFolderState& folders);
// A typed name as a file name: ".tqstyle" is appended unless the name holds it anywhere. An
// empty name stays empty, so that it is refused rather than saved as a hidden ".tqstyle".
std::string StyleFileNameFor(std::string_view typedName);
// The path of the style file of this name inside the style folder; throws StyleNameError for a
// name that is empty, holds "/", "\", ".." or a control character, or names the folder itself.
std::string StyleFilePath(const DataFolderState& folders, std::string_view fileName);

// Creates the style folder when it is missing; throws FileError when that fails.
void EnsureStyleFolder(const DataFolderState& folders);

// The question before a style chosen elsewhere replaces the one of its name in the style folder.
std::string ReplaceStyleQuestion(std::string_view fileName);

// A style file chosen to be opened, as a file of the style folder: one chosen elsewhere is copied
// in under its own name; one chosen inside stays where it is. A different file of that name in
// the folder is replaced only when `mayReplace` (asked with the file name) says yes; otherwise
// nothing is written and nothing returned. Returns the file name. Throws StyleNameError for a
// name the folder cannot take and FileError when the file cannot be read or copied.
std::optional<std::string> CopyStyleIntoFolder(
    const DataFolderState& folders, const std::string& chosenFile,
    const std::function<bool(const std::string& fileName)>& mayReplace);

}  // namespace tq
