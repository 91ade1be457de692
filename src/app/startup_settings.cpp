#include "app/startup_settings.h"

#include "notes/outline_file.h"

#include <algorithm>
#include <limits>

namespace tq {

namespace {

using AnyInt = std::numeric_limits<int>;

}  // namespace

int ClampEditorFontSize(int size) {
    return std::clamp(size, 8, 16);
}

StartupSettings ReadStartupSettings(const SettingsStore& settings) {
    StartupSettings s;
    s.showMenu = settings.GetSettingBool("optionmenu", true);
    // Only the exact text of the top gives the top.
    s.iconBar =
        settings.GetSetting("iconleiste", "oben") == IconBarSideSettingText(IconBarSide::kTop)
            ? IconBarSide::kTop
            : IconBarSide::kLeft;
    const std::string appendix = settings.GetSetting("optionanhang", "rtf");
    s.appendix = appendix == "bibtex" ? AppendixFormat::kBibTeX
                 : appendix == "rtf"  ? AppendixFormat::kRtf
                                      : AppendixFormat::kAsTheFormDefines;
    s.autosaveThreshold = settings.GetSettingIntInRange(
        "aenderungenmax", 2500, kAutosaveThresholdLowest, kAutosaveThresholdHighest);
    // Any readable size is clamped, and the list's size is checked where it is applied.
    s.editorFontSize = ClampEditorFontSize(
        settings.GetSettingIntInRange("fontsize", 12, AnyInt::min(), AnyInt::max()));
    s.listFontSize =
        settings.GetSettingIntInRange("listfontsize", 10, AnyInt::min(), AnyInt::max());
    s.editorFontName = settings.GetSetting("feldinhaltfont", "Arial");
    s.leftPanelWidth = settings.GetSettingIntInRange(
        "notizlistebreite", kLeftPanelDefaultWidth, kLeftPanelMinimumWidth, kLeftPanelMaximumWidth);
    s.maximised = settings.GetSetting("windowstate", "normal") != "normal";
    s.longCitationMark = settings.GetSettingBool("langestmpzitat", false);
    s.styleFileName = settings.GetSetting("tqstyle", "AER.tqstyle");
    s.alphabeticalNotes = settings.GetSettingBool("optionalphasortidee", false);
    s.manuscriptFile = settings.GetSetting("Manuskriptdatei", "");
    return s;
}

std::string OutlineFileNameSetting(const SettingsStore& settings) {
    // The settings file may come from a shared folder: a name that leads out of the data folder
    // is not followed.
    return OutlineFileNameOrDefault(
        settings.GetSetting("gliederungsdatei", kDefaultOutlineFileName));
}

}  // namespace tq
