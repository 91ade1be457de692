/*
 * Checks ReadStartupSettings and OutlineFileNameSetting, which turn stored text settings into
 * typed startup values with defaults and range rules. An empty store gives every default. Each
 * case sets one key in a fresh store, so no setting leaks into the next case. Numbers that fail to
 * parse, or that fall outside their range, give the default. The exceptions are the editor font
 * size, which is clamped, and a readable list font size, which is kept as read.
 */
#include "app/startup_settings.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(StartupSettingsTest, DefaultsWithoutSettings) {
    const SettingsStore none;
    const StartupSettings s = ReadStartupSettings(none);
    EXPECT_TRUE(s.showMenu);
    EXPECT_EQ(s.iconBar, IconBarSide::kTop);
    EXPECT_EQ(s.appendix, AppendixFormat::kRtf);
    EXPECT_EQ(s.autosaveThreshold, 2500);
    EXPECT_EQ(s.editorFontSize, 12);
    EXPECT_EQ(s.listFontSize, 10);
    EXPECT_EQ(s.editorFontName, "Arial");
    EXPECT_EQ(s.leftPanelWidth, 340);
    EXPECT_FALSE(s.maximised);
    EXPECT_FALSE(s.longCitationMark);
    EXPECT_EQ(s.styleFileName, "AER.tqstyle");
    EXPECT_FALSE(s.alphabeticalNotes);
    EXPECT_EQ(s.manuscriptFile, "");
    EXPECT_EQ(OutlineFileNameSetting(none), "ideen.tree");
}

TEST(StartupSettingsTest, AnOutlineSettingLeadingOutOfTheDataFolderFallsBack) {
    // A name with a parent step, an absolute path, a backslash or an ending other than .tree falls
    // back to ideen.tree.
    for (const char* stored : {"../fremd.tree", "/etc/x.tree", "kapitel.txt", "a\\b.tree"}) {
        SettingsStore settings;
        settings.SetSetting("gliederungsdatei", stored);
        EXPECT_EQ(OutlineFileNameSetting(settings), "ideen.tree") << stored;
    }
    SettingsStore settings;
    settings.SetSetting("gliederungsdatei", "kapitel.tree");
    EXPECT_EQ(OutlineFileNameSetting(settings), "kapitel.tree");
}

TEST(StartupSettingsTest, StoredValuesAndTheirRules) {
    struct Case {
        const char* key;
        const char* value;
        // Captureless lambdas convert to this plain function pointer, so each case carries its own
        // check.
        void (*check)(const StartupSettings&);
    } cases[] = {
        {"fontsize", "3", [](const StartupSettings& s) { EXPECT_EQ(s.editorFontSize, 8); }},
        {"fontsize", "40", [](const StartupSettings& s) { EXPECT_EQ(s.editorFontSize, 16); }},
        {"fontsize", "14", [](const StartupSettings& s) { EXPECT_EQ(s.editorFontSize, 14); }},
        // The list size is checked where it is applied: 8..14 only.
        {"listfontsize", "20", [](const StartupSettings& s) { EXPECT_EQ(s.listFontSize, 20); }},
        {"iconleiste", "links",
         [](const StartupSettings& s) { EXPECT_EQ(s.iconBar, IconBarSide::kLeft); }},
        // Only the exact text of the top gives the top.
        {"iconleiste", "Oben",
         [](const StartupSettings& s) { EXPECT_EQ(s.iconBar, IconBarSide::kLeft); }},
        {"iconleiste", "oben",
         [](const StartupSettings& s) { EXPECT_EQ(s.iconBar, IconBarSide::kTop); }},
        {"windowstate", "maximized", [](const StartupSettings& s) { EXPECT_TRUE(s.maximised); }},
        {"windowstate", "", [](const StartupSettings& s) { EXPECT_TRUE(s.maximised); }},
        {"windowstate", "normal", [](const StartupSettings& s) { EXPECT_FALSE(s.maximised); }},
        {"optionanhang", "bibtex",
         [](const StartupSettings& s) { EXPECT_EQ(s.appendix, AppendixFormat::kBibTeX); }},
        {"optionanhang", "xyz",
         [](const StartupSettings& s) {
             // An unknown appendix name gives kAsTheFormDefines, not the kRtf of an empty store.
             EXPECT_EQ(s.appendix, AppendixFormat::kAsTheFormDefines);
         }},
        {"optionmenu", "True", [](const StartupSettings& s) { EXPECT_FALSE(s.showMenu); }},
        {"notizlistebreite", "412",
         [](const StartupSettings& s) { EXPECT_EQ(s.leftPanelWidth, 412); }},
        {"aenderungenmax", "800",
         [](const StartupSettings& s) { EXPECT_EQ(s.autosaveThreshold, 800); }},
        {"Manuskriptdatei", "/home/a/Arbeit.odt",
         [](const StartupSettings& s) { EXPECT_EQ(s.manuscriptFile, "/home/a/Arbeit.odt"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        SettingsStore settings;
        settings.SetSetting(c.key, c.value);
        c.check(ReadStartupSettings(settings));
    }
}

TEST(StartupSettingsTest, UnreadableOrOutOfRangeNumbersGiveTheirDefaults) {
    struct Case {
        const char* key;
        const char* value;
        // A pointer to the int field each case reads, so one loop can check any of the int
        // settings.
        int StartupSettings::*field;
        int expected;
    } cases[] = {
        {"notizlistebreite", "99999999999", &StartupSettings::leftPanelWidth, 340},
        {"notizlistebreite", "0", &StartupSettings::leftPanelWidth, 340},
        {"notizlistebreite", "149", &StartupSettings::leftPanelWidth, 340},
        {"notizlistebreite", "-412", &StartupSettings::leftPanelWidth, 340},
        {"notizlistebreite", "breit", &StartupSettings::leftPanelWidth, 340},
        {"notizlistebreite", "150", &StartupSettings::leftPanelWidth, 150},
        {"aenderungenmax", "99999999999", &StartupSettings::autosaveThreshold, 2500},
        {"aenderungenmax", "499", &StartupSettings::autosaveThreshold, 2500},
        {"aenderungenmax", "5001", &StartupSettings::autosaveThreshold, 2500},
        {"aenderungenmax", "-800", &StartupSettings::autosaveThreshold, 2500},
        {"aenderungenmax", "oft", &StartupSettings::autosaveThreshold, 2500},
        {"aenderungenmax", "5000", &StartupSettings::autosaveThreshold, 5000},
        // A readable editor size is clamped; only an unreadable one gives the default.
        {"fontsize", "99999999999", &StartupSettings::editorFontSize, 12},
        {"fontsize", "groß", &StartupSettings::editorFontSize, 12},
        {"fontsize", "2147483647", &StartupSettings::editorFontSize, 16},
        {"fontsize", "-3", &StartupSettings::editorFontSize, 8},
        {"listfontsize", "99999999999", &StartupSettings::listFontSize, 10},
        {"listfontsize", "klein", &StartupSettings::listFontSize, 10},
        {"listfontsize", "-20", &StartupSettings::listFontSize, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        SettingsStore settings;
        settings.SetSetting(c.key, c.value);
        EXPECT_EQ(ReadStartupSettings(settings).*c.field, c.expected);
    }
}

}  // namespace
}  // namespace tq
