/*
 * Reads the pages the program links to from the settings, falling back to built-in addresses, and
 * picks the manual: the PDF in the program folder when it exists, otherwise the page under the
 * home page.
 */
#include "app/maker_pages.h"

#include "base/shell_open.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr const char* kDefaultHomePage = "https://www.tarvelinquist.de";
constexpr const char* kDefaultDonationPage = "https://www.tarvelinquist.de/spenden.html";

}  // namespace

MakerPages MakerPagesFromSettings(const SettingsStore& settings) {
    MakerPages pages;
    pages.homePage = settings.GetSetting("homepage", kDefaultHomePage);
    // Derived from the home page rather than read, so a home page changed in the settings moves
    // the manual page too.
    pages.manualPage = pages.homePage + "/manual.html";
    pages.donationPage = settings.GetSetting("spendenseite", kDefaultDonationPage);
    return pages;
}

std::string ManualTarget(const std::string& programFolder, const SettingsStore& settings) {
    const std::string manual = programFolder + "handbuch.pdf";
    return FileExists(manual) ? manual : MakerPagesFromSettings(settings).manualPage;
}

void OpenManual(Seams& seams, const std::string& programFolder, const SettingsStore& settings) {
    OpenInShellOrTell(seams, ManualTarget(programFolder, settings));
}

}  // namespace tq
