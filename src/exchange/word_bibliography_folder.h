#pragma once

#include <string>
#include <string_view>

#include "storage/platform_paths.h"

namespace tq {

// Where the Word bibliography export goes: Word looks for its sources in the roaming
// application-data folder + "Microsoft/Bibliography/", which only Windows has. Elsewhere, or
// when the system names no such folder, the file goes into the data folder, where the user can
// take it to Word.
std::string WordBibliographyFolder(Platform platform, std::string_view appDataFolder,
                                   const std::string& dataFolder);

// The same for this computer.
std::string WordBibliographyFolder(const std::string& dataFolder);

struct DataFolderState;
// The export of the saved references into `folder`, which is made when missing; the path written.
std::string ExportWordBibliographyInto(const DataFolderState& state, const std::string& folder);

}  // namespace tq
