#include "app/startup_settings.h"

#include <algorithm>

#include "storage/safe_str_to_int.h"

namespace tq {

int ClampEditorFontSize(int size) {
    return std::clamp(size, 8, 16);
}

StartupSettings ReadStartupSettings(const SettingsStore& settings) {
    StartupSettings s;
    s.showMenu = settings.GetSettingBool("optionmenu", true);
    s.iconBar = settings.GetSetting("iconleiste", "oben");
    const std::string appendix = settings.GetSetting("optionanhang", "rtf");
    s.appendix = appendix == "bibtex" ? AppendixFormat::kBibTeX
                 : appendix == "rtf"  ? AppendixFormat::kRtf
                                      : AppendixFormat::kAsTheFormDefines;
    s.autosaveThreshold = settings.GetSettingInt("aenderungenmax", 2500);
    s.editorFontSize = ClampEditorFontSize(settings.GetSettingInt("fontsize", 12));
    s.listFontSize = settings.GetSettingInt("listfontsize", 10);
    s.editorFontName = settings.GetSetting("feldinhaltfont", "Arial");
    s.leftPanelWidth = SafeStrToInt(settings.GetSetting("notizlistebreite", "340"));
    s.maximised = settings.GetSetting("windowstate", "normal") != "normal";
    s.longCitationMark = settings.GetSettingBool("langestmpzitat", false);
    s.styleFileName = settings.GetSetting("tqstyle", "AER.tqstyle");
    s.alphabeticalNotes = settings.GetSettingBool("optionalphasortidee", false);
    s.manuscriptFile = settings.GetSetting("Manuskriptdatei", "");
    return s;
}

std::string OutlineFileNameSetting(const SettingsStore& settings) {
    return settings.GetSetting("gliederungsdatei", "ideen.tree");
}

}  // namespace tq
