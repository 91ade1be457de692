/*
 * Keeps each computer's settings in its own file in the shared data folder, reading and writing
 * them as text lines. The WithRetry forms wrap a load or save in one retry after the slow-system
 * pause.
 */
#include "storage/settings_file.h"

#include "base/slow_system.h"
#include "storage/text_file.h"

namespace tq {

std::string SettingsFilePath(const std::string& dataFolder, const std::string& computerId) {
    return dataFolder + "tq_" + computerId + ".ini";
}

bool LoadSettings(SettingsStore& store, const std::string& path) {
    // A missing file loads as no lines, which still empties the store.
    store.LoadFromLines(FileExists(path) ? ReadTextLines(path) : std::vector<std::string>{});
    return true;
}

bool SaveSettings(const SettingsStore& store, const std::string& path) {
    WriteTextLines(path, store.ToLines());
    return true;
}

bool LoadSettingsWithRetry(Seams& seams, SettingsStore& store, const std::string& path) {
    RetryAfterSlowSystemPause(seams, [&] { LoadSettings(store, path); });
    return true;
}

bool SaveSettingsWithRetry(Seams& seams, const SettingsStore& store, const std::string& path) {
    RetryAfterSlowSystemPause(seams, [&] { SaveSettings(store, path); });
    return true;
}

}  // namespace tq
