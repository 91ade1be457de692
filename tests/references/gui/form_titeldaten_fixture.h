#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "exchange/import_text.h"
#include "exchange/pasted_references.h"
#include "references/gui/form_titeldaten.h"
#include "support/fake_seams.h"
#include "support/find_named.h"
#include "support/temp_folder.h"

namespace tq::test {

// Records what the form asks of the main window.
struct FakeTitleFormWindow : TitleFormWindow {
    bool mayWrite = true;
    int editorsEmptied = 0;
    int commits = 0;
    std::vector<int> shownRows;
    int placed = 0;

    bool MayWrite() override { return mayWrite; }
    void CommitEditedText() override { ++commits; }
    void EmptyEditorForNewReference() override { ++editorsEmptied; }
    void ShowSavedReference(int referenceRow) override { shownRows.push_back(referenceRow); }
    void PlaceTitleForm() override { ++placed; }
    // The window's own answer: the importers of every format.
    RecordTable ReadPastedReferences(std::string_view text, std::string_view plainBytes,
                                     std::string& refusal) override {
        return tq::ReadPastedReferences(*state, *seams, ClipboardImportText(text, plainBytes),
                                        &refusal);
    }

    ProgramState* state = nullptr;
    Seams* seams = nullptr;
};

// The title-data form alone, on a reference table of its own.
class FormTiteldatenFixture : public testing::Test {
  protected:
    FormTiteldatenFixture() {
        state_.HostPlatform = Platform::kOther;
        state_.DataFolder = folder_.Path();
        state_.ProgramFolder = folder_.Path();
        state_.AllocateTables(40);
        window_.state = &state_;
        window_.seams = &seams_;
    }

    template <typename Child>
    Child* Find(const char* name) {
        return FindNamed<Child>(form_, name);
    }

    QLineEdit* Input(TitleInput input) {
        return Find<QLineEdit>(kTitleInputSpecs[input].objectName);
    }
    QComboBox* Typ() { return Find<QComboBox>("EingabeTyp"); }
    std::string Shown(TitleInput input) { return form_.Inputs()[input]; }

    // Shown and active, so that the focus moves as the user's keys move it.
    void Activate() {
        form_.show();
        form_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    }
    void OpenNew() {
        form_.OpenForNewReference();
        Activate();
    }

    // Typed key by key, so that the inputs' key handlers run.
    void Type(TitleInput input, const QString& text) {
        Input(input)->setFocus();
        QTest::keyClicks(Input(input), text);
    }
    void Press(TitleInput input, Qt::Key key) { QTest::keyClick(Input(input), key); }

    // A stored reference with this id in this row.
    RecordRow& AddReference(int row, const std::string& id) {
        RecordRow& reference = state_.ReferenceTable.Row(row);
        reference[kRefId] = id;
        state_.ReferenceCount = std::max(state_.ReferenceCount, row);
        return reference;
    }

    TempFolder folder_;
    ProgramState state_;
    FakeSeams seams_;
    FakeTitleFormWindow window_;
    TFormTiteldaten form_{state_, seams_, window_, nullptr};
};

}  // namespace tq::test
