/*
 * A settings page window for tests: it records icon bar placements, menu switches and end requests
 * in public fields. It answers MayWrite and OutlineTabShown from settable flags, and returns empty
 * editor text, zero list rows and its own empty outline.
 */
#pragma once

#include <string>
#include <vector>

#include "app/gui/settings_page.h"

namespace tq::test {

// Records what the settings page asks of the window.
struct FakeSettingsPageWindow : SettingsPageWindow {
    std::vector<IconBarSide> iconBarSides;
    std::vector<bool> menuSwitches;
    bool mayWrite = true;
    int endsAsked = 0;
    bool outlineShown = false;

    void PlaceIconBar(IconBarSide side) override { iconBarSides.push_back(side); }
    void ShowMainMenu(bool shown) override { menuSwitches.push_back(shown); }
    bool MayWrite() override { return mayWrite; }
    void SaveAllAndEnd() override { ++endsAsked; }
    bool OutlineTabShown() const override { return outlineShown; }
    std::string EditorText() const override { return {}; }
    int ListRowCount() const override { return 0; }
    const OutlineTree& Outline() const override { return outline; }
    void ShowMainPage() override {}

    OutlineTree outline;
};

}  // namespace tq::test
