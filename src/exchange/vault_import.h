#pragma once

#include <QDateTime>
#include <string>

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

// While notes are imported the tables grow by kTableGrowth rows whenever fewer than this many
// are left free.
inline constexpr int kImportFreeRowsMinimum = 100;

// Makes a new note of every Markdown file ("*.md") of the folder, in the order of their names:
// the next note number, the file name less ".md" as its title, its lines (read as a paste is:
// UTF-8, or Windows-1252 when they are not UTF-8) joined by CR LF with
// the vault's embeds as file links, and `now` as the time it was made and changed. Symbolic
// links are skipped, and so is a file that is gone or cannot be read by the time it is reached.
// Gives the number of notes made.
int ImportVaultNotes(RecordState& state, const std::string& folder, const QDateTime& now);

// Copies the pictures and PDF files ("*.jpg", "*.pdf") of the folder into `filesFolder` under
// their own names, replacing what is there; symbolic links and failed copies are skipped.
void CopyVaultDocuments(const std::string& folder, const std::string& filesFolder);

// The whole import of a vault folder, step by step with its messages: the notes, the
// documents, the stamp sort and the search texts. The caller has the session lock checked
// beforehand and saves and ends the program afterwards.
void ImportVault(ProgramState& state, Seams& seams, const std::string& folder);

}  // namespace tq
