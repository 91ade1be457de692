#pragma once

#include <string>
#include <vector>

#include "base/seams.h"

namespace tq {

// Where the print puts its document: "output.rtf" in the data folder.
std::string PrintFilePath(const std::string& dataFolder);

// Writes the document's lines as "output.rtf", trying once more after the slow-system pause, and
// opens it with the desktop's program. A file that cannot be written is told in the message
// window and not opened, so the document of an earlier print never stands in for this one; a
// document the desktop cannot open is told as well. True when the document was opened.
bool WriteAndOpenPrintFile(const std::string& dataFolder, Seams& seams,
                           const std::vector<std::string>& lines);

}  // namespace tq
