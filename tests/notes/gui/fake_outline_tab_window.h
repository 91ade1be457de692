#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "notes/gui/outline_tab.h"
#include "storage/record_accessors.h"

namespace tq::test {

// Records what the outline tab asks of its window. Showing a note or reference makes it current,
// as the window's editor would.
struct FakeOutlineTabWindow : OutlineTabWindow {
    explicit FakeOutlineTabWindow(ProgramState& state) : state_(state) {}

    bool outlineTabShown = true;
    int stops = 0;
    int restarts = 0;
    int enables = 0;
    int mainPageShown = 0;
    int printOptions = 0;
    FocusControl focusTarget = FocusControl::kSuchEingabe;
    std::vector<std::string> shownNotes;  // by number
    std::vector<std::string> shownReferences;
    // Stands for the result list as the source of a drag.
    QObject resultList;

    void StopRefresh() override { ++stops; }
    void RestartRefresh() override { ++restarts; }
    void EnableRefresh() override { ++enables; }
    bool OutlineTabShown() const override { return outlineTabShown; }
    void ShowMainPage() override { ++mainPageShown; }
    void ShowNoteNumbered(const std::string& number) override {
        shownNotes.push_back(number);
        state_.CurrentItemTitle =
            state_.NoteTable.Cell(FindNoteRowByNumber(state_, number), kNoteTitle);
    }
    void ShowReference(const std::string& idText) override { shownReferences.push_back(idText); }
    const QObject* ResultList() const override { return &resultList; }
    void SetFocusTarget(FocusControl target) override { focusTarget = target; }
    void OpenPrintOptions() override { ++printOptions; }

  private:
    ProgramState& state_;
};

}  // namespace tq::test
