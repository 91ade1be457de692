#pragma once

#include <QRect>
#include <optional>
#include <string>

#include "app/main_layout.h"
#include "app/startup_settings.h"
#include "storage/program_state.h"
#include "storage/settings_store.h"

namespace tq {

// What the shutdown save keeps of the window and its options for the next start.
struct ShutdownSettings {
    // A window in any other state (maximised, minimised) keeps the stored geometry.
    bool normalWindow = true;
    QRect geometry;
    // None while neither option is chosen.
    std::optional<AppendixFormat> appendix;
    int leftPanelWidth = 0;
    // None while neither position is chosen.
    std::optional<IconBarSide> iconBar;
    bool longCitationMark = false;
    int listFontSize = 0;
    int editorFontSize = 0;
    bool showMenu = true;
};

// Puts the settings into the store in their fixed order, so a new file lists them alike.
void StoreShutdownSettings(SettingsStore& settings, const ShutdownSettings& values);

// Sorts the tables that changed by their change stamps from their lowest changed rows, and finds
// the current note and reference again by their keys, so that the editor keeps writing into its
// own record once rows have moved.
void SortChangedTables(ProgramState& state);

// What the user reads when the shutdown could not write everything: the write's own error, then
// why the program stays open and what to do.
std::string ShutdownWriteFailedMessage(const std::string& error);

}  // namespace tq
