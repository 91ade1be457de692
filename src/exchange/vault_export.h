#pragma once

#include <string>

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

// The vault lies in this folder of the data folder.
inline constexpr const char* kVaultFolderName = "obsidian";
std::string VaultExportFolder(const DataFolderState& state);

// Writes every note that has a title and every reference that has an Id, from all rows in use, as
// Markdown files into the vault folder (made when missing), under the hourglass, and copies the
// documents of the files folder beside them. Notes and references overwrite their files of an
// earlier export, never one another; a document is copied only where no file of its name is.
// A failed copy is skipped. A note or reference whose file cannot be written does not keep the
// others from being written: the first such failure is thrown as FileError at the end.
void ExportVault(const ProgramState& state, Seams& seams);

}  // namespace tq
