/*
 * Finds the folder that the Word bibliography file is written to. The first overload is given the
 * platform and the application-data folder, and the second reads them from the running system.
 */
#include "exchange/word_bibliography_folder.h"

#include <QString>
#include <QtGlobal>

#include "storage/platform_paths.h"

namespace tq {

std::string WordBibliographyFolder(Platform platform, std::string_view appDataFolder,
                                   const std::string& dataFolder) {
    if (platform != Platform::kWindows || appDataFolder.empty()) {
        return dataFolder;
    }
    const std::string delimiter = PathDelimiterFor(platform);
    std::string folder(appDataFolder);
    // The folder is not empty here. A delimiter is added only when the folder does not already end
    // in one.
    if (folder.back() != '\\' && folder.back() != '/') {
        folder += delimiter;
    }
    return folder + "Microsoft" + delimiter + "Bibliography" + delimiter;
}

std::string WordBibliographyFolder(const std::string& dataFolder) {
    return WordBibliographyFolder(RunningPlatform(), qEnvironmentVariable("APPDATA").toStdString(),
                                  dataFolder);
}

}  // namespace tq
