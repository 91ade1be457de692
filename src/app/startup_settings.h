#pragma once

#include <string>

#include "storage/settings_store.h"

namespace tq {

// Which bibliography format the settings page offers checked.
enum class AppendixFormat { kBibTeX, kRtf, kAsTheFormDefines };

// The settings the start-up applies to the main window, with their defaults for a missing key.
struct StartupSettings {
    bool showMenu = true;
    std::string iconBar;
    AppendixFormat appendix = AppendixFormat::kRtf;
    int autosaveThreshold = 2500;
    int editorFontSize = 12;
    int listFontSize = 10;
    std::string editorFontName;
    int leftPanelWidth = 340;
    bool maximised = false;
    bool longCitationMark = false;
    std::string styleFileName;
    bool alphabeticalNotes = false;
    std::string manuscriptFile;
};

// The editor's font size stays within 8..16 whatever the settings file says.
int ClampEditorFontSize(int size);

// Throws ConversionError when a number in the settings exceeds 32 bits.
StartupSettings ReadStartupSettings(const SettingsStore& settings);

// The outline shown at start: read before the session lock is checked.
std::string OutlineFileNameSetting(const SettingsStore& settings);

}  // namespace tq
