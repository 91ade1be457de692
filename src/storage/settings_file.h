#pragma once

#include <string>

#include "base/seams.h"
#include "storage/settings_store.h"

namespace tq {

// "tq_" + computer id + ".ini" in the data folder: each computer sharing the folder has its own.
std::string SettingsFilePath(const std::string& dataFolder, const std::string& computerId);

// Empties the store, then fills it from the file when there is one.
bool LoadSettings(SettingsStore& store, const std::string& path);
bool SaveSettings(const SettingsStore& store, const std::string& path);

// As above; a failure is tried once more after the slow-system pause, and a second failure
// reaches the caller.
bool LoadSettingsWithRetry(Seams& seams, SettingsStore& store, const std::string& path);
bool SaveSettingsWithRetry(Seams& seams, const SettingsStore& store, const std::string& path);

}  // namespace tq
