/*
 * A test double for SearchTabWindow. It does none of the window's work; it records each call, with
 * counters for calls that take no data and vectors, in call order, for those that do. The three
 * shown flags are plain fields a test sets beforehand to steer the tab; they start with the main
 * page and search tab shown and the outline tab hidden.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "notes/gui/search_tab.h"

namespace tq::test {

// Records what the search tab asks of its window.
struct FakeSearchTabWindow : SearchTabWindow {
    bool mainPageShown = true;
    bool searchTabShown = true;
    bool outlineTabShown = false;
    int stops = 0;
    int restarts = 0;
    int enables = 0;
    int arranged = 0;
    int refreshesNow = 0;
    int commits = 0;
    int copies = 0;
    int pastes = 0;
    int lockSwitches = 0;
    FocusControl focusTarget = FocusControl::kSuchEingabe;
    std::vector<int> fontSizes;
    std::vector<std::string> shownNotes;  // by number
    std::vector<std::pair<std::string, std::string>> links;

    bool MainPageShown() const override { return mainPageShown; }
    void StopRefresh() override { ++stops; }
    void RestartRefresh() override { ++restarts; }
    void EnableRefresh() override { ++enables; }
    void RefreshNow() override { ++refreshesNow; }
    void ArrangeForListLook() override { ++arranged; }
    void ChangeListFontSize(int size) override { fontSizes.push_back(size); }
    bool SearchTabShown() const override { return searchTabShown; }
    bool OutlineTabShown() const override { return outlineTabShown; }
    // The NoteLinkIndex is ignored, and unlike the outline fake, no current item is set.
    void ShowListedNote(const std::string& number, const NoteLinkIndex&) override {
        shownNotes.push_back(number);
    }
    void LinkItems(const std::string& first, const std::string& second) override {
        links.emplace_back(first, second);
    }
    void CommitEditedText() override { ++commits; }
    void CopyFromEditor() override { ++copies; }
    void PasteIntoEditor() override { ++pastes; }
    void SwitchEditorLock() override { ++lockSwitches; }
    void SetFocusTarget(FocusControl target) override { focusTarget = target; }
};

}  // namespace tq::test
