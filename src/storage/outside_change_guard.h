#pragma once

#include <optional>
#include <string>

#include "base/program_error.h"
#include "base/seams.h"
#include "storage/file_signature.h"

namespace tq {

// The user chose not to write over a database that another program changed: nothing was written
// and the changes stay in the program, to be saved later.
class SaveDeclined : public ProgramError {
  public:
    using ProgramError::ProgramError;
};

// The question before a database that another program changed is written over.
std::string OutsideChangeQuestion(const std::string& path);

// Before a database is written over: when the file is no longer the one this program read or last
// wrote (`known`), asks whether to overwrite it, "Nein" being the default. Throws SaveDeclined for
// "Nein". Nothing is asked while nothing is known of the file, nor for a file that is gone: writing
// it anew loses nobody's work.
void ConfirmOverwriteIfChangedOutside(Seams& seams, const std::string& path,
                                      const std::optional<FileSignature>& known);

}  // namespace tq
