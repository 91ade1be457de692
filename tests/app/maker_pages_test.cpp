/*
 * Checks that the maker's home, manual and donation addresses come from the settings, with https
 * defaults and the manual at the home page plus /manual.html in both cases shown, and that a
 * handbuch.pdf in the program folder is chosen as the manual before that address.
 */
#include "app/maker_pages.h"

#include <gtest/gtest.h>

#include "storage/text_file.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

TEST(MakerPagesTest, AddressesComeFromSettingsWithDefaults) {
    SettingsStore settings;
    const MakerPages defaults = MakerPagesFromSettings(settings);
    EXPECT_EQ(defaults.manualPage, defaults.homePage + "/manual.html");
    EXPECT_EQ(defaults.homePage.rfind("https://", 0), 0u);
    EXPECT_EQ(defaults.donationPage.rfind("https://", 0), 0u);

    settings.SetSetting("homepage", "https://example.org");
    settings.SetSetting("spendenseite", "https://example.org/geben");
    const MakerPages moved = MakerPagesFromSettings(settings);
    EXPECT_EQ(moved.homePage, "https://example.org");
    EXPECT_EQ(moved.manualPage, "https://example.org/manual.html");
    EXPECT_EQ(moved.donationPage, "https://example.org/geben");
}

TEST(MakerPagesTest, ManualBesideTheProgramComesFirst) {
    test::TempFolder folder;
    const SettingsStore settings;
    // Without the PDF the manual falls back to the address from the settings.
    EXPECT_EQ(ManualTarget(folder.Path(), settings), MakerPagesFromSettings(settings).manualPage);
    WriteFileAtomically(folder.Path() + "handbuch.pdf", "%PDF");
    EXPECT_EQ(ManualTarget(folder.Path(), settings), folder.Path() + "handbuch.pdf");
}

}  // namespace
}  // namespace tq
