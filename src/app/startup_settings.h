#pragma once

#include <string>

#include "app/main_layout.h"
#include "storage/settings_store.h"

namespace tq {

// Which bibliography format the settings page offers checked.
enum class AppendixFormat { kBibTeX, kRtf, kAsTheFormDefines };

// The changes between two autosaves that the settings page's track bar offers.
inline constexpr int kAutosaveThresholdLowest = 500;
inline constexpr int kAutosaveThresholdHighest = 5000;

// The settings the start-up applies to the main window, with their defaults for a missing key.
struct StartupSettings {
    bool showMenu = true;
    IconBarSide iconBar = IconBarSide::kTop;
    AppendixFormat appendix = AppendixFormat::kRtf;
    int autosaveThreshold = 2500;
    int editorFontSize = 12;
    int listFontSize = 10;
    std::string editorFontName;
    int leftPanelWidth = kLeftPanelDefaultWidth;
    bool maximised = false;
    bool longCitationMark = false;
    std::string styleFileName;
    bool alphabeticalNotes = false;
    std::string manuscriptFile;
};

// The editor's font size stays within 8..16 whatever the settings file says.
int ClampEditorFontSize(int size);

// A number that cannot be read, or lies outside what its control offers, is read as its default:
// a hand-edited settings file never stops the start.
StartupSettings ReadStartupSettings(const SettingsStore& settings);

// The outline shown at start: read before the session lock is checked.
std::string OutlineFileNameSetting(const SettingsStore& settings);

}  // namespace tq
