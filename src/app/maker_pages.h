#pragma once

#include <string>

#include "base/seams.h"
#include "storage/settings_store.h"

namespace tq {

// The maker's pages on the web. Their addresses are settings, so a moved site needs no new
// program; the defaults stand here and nowhere else.
struct MakerPages {
    std::string homePage;
    std::string manualPage;
    std::string donationPage;
};

MakerPages MakerPagesFromSettings(const SettingsStore& settings);

// The manual: "handbuch.pdf" beside the program when it is there, else the manual page.
std::string ManualTarget(const std::string& programFolder, const SettingsStore& settings);
// Opens the manual with the desktop's program, or tells what could not be opened.
void OpenManual(Seams& seams, const std::string& programFolder, const SettingsStore& settings);

}  // namespace tq
