/*
 * Provides the harness that the note editor tests share. A fake window records each call the panel
 * makes on it and returns values that the test sets. A fixture builds program state on a temporary
 * data folder, adds fake seams and the fake window, and constructs the panel on them. Its members
 * are declared in dependency order, so state, seams and window exist before the panel and outlive
 * it. Helpers add notes, show and activate the panel, type into the editor, read character formats
 * and table cells, and find child widgets by object name.
 */
#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QPoint>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <string>
#include <vector>

#include "notes/gui/note_editor_panel.h"
#include "notes/list_records.h"
#include "platform/rich_text_memo.h"
#include "support/fake_seams.h"
#include "support/find_named.h"
#include "support/temp_folder.h"

namespace tq::test {

// Records what the editor panel asks of its window, and answers as the test sets.
struct FakeEditorWindow : NoteEditorPanelWindow {
    void StopRefresh() override { ++stops; }
    void RestartRefresh() override { ++restarts; }
    void EnableRefresh() override { ++enables; }
    void ShowAllItems() override { ++showAll; }
    void BringCurrentItemToTop(const std::string& title) override { broughtToTop.push_back(title); }
    void ShowReference(const std::string& idText) override { references.push_back(idText); }
    void EditShownReference() override { ++referenceEdits; }
    const QObject* ResultList() const override { return &resultList; }
    int ResultListRow() const override { return listRow; }
    void SelectResultRow(int row) override { listRow = row; }
    void RedrawResultList() override { ++listRedraws; }
    bool ListDetailsShown() const override { return listDetails; }
    int ListFontSize() const override { return listFontSize; }
    void ChangeListFontSize(int size) override { listFontSize = size; }
    std::string SearchText() const override { return searchText; }
    void FocusSearchBox() override { ++searchBoxFocused; }
    bool SearchTabShown() const override { return searchTabShown; }
    void ShowMainPage() override { ++mainPageShown; }
    // Each call is appended, so tests can check the order in which drops were switched off and on.
    void AcceptFileDrops(bool accept) override { fileDrops.push_back(accept); }
    void OpenInShell(const std::string& documentOrUrl) override { opened.push_back(documentOrUrl); }
    void ShowUnsavedChanges() override { ++unsavedShown; }
    void SetFocusTarget(FocusControl target) override { focusTarget = target; }

    int stops = 0;
    int restarts = 0;
    int enables = 0;
    int showAll = 0;
    std::vector<std::string> broughtToTop;
    std::vector<std::string> references;
    int referenceEdits = 0;
    // A plain object whose address is handed to the panel as the result list.
    QObject resultList;
    int listRow = 0;
    int listRedraws = 0;
    bool listDetails = false;
    // Starts at 10, the value the wheel test steps from.
    int listFontSize = 10;
    std::string searchText;
    int searchBoxFocused = 0;
    bool searchTabShown = true;
    int mainPageShown = 0;
    std::vector<bool> fileDrops;
    std::vector<std::string> opened;
    int unsavedShown = 0;
    // Starts at the search input, so a switch to the editor shows up as a change.
    FocusControl focusTarget = FocusControl::kSuchEingabe;
};

// The editor panel alone, shown and active, on a fresh state whose data folder is a temporary one.
class NoteEditorFixture : public testing::Test {
  protected:
    NoteEditorFixture() {
        state_.DataFolder = folder_.Path();
        // The tables are sized for ten rows, enough for every row number the tests use.
        state_.AllocateTables(10);
    }

    void ShowPanel() {
        panel_.show();
        panel_.activateWindow();
        // Focus, key clicks and double clicks need the window to be active. A failed wait is
        // reported, but the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&panel_));
    }

    // A note whose number is its row.
    void AddNote(int row, const std::string& title, const std::string& text,
                 const std::string& stamp) {
        // The record's fields go in as number, title, change stamp and text, with the row number
        // as the note number.
        PutNote(state_, row, {std::to_string(row), title, stamp, text});
    }

    RichTextMemo* Editor() const { return panel_.Editor(); }

    // Types at the end of the editor's text.
    void TypeAtEnd(const QString& keys) {
        Editor()->setFocus();
        Editor()->SetCaretPosition(Editor()->TextLength());
        QTest::keyClicks(Editor(), keys);
    }

    // QTextCursor::charFormat gives the format of the character before the cursor. The cursor is
    // therefore set one past the position, so FormatAt(0) reads the first character.
    QTextCharFormat FormatAt(int position) const {
        QTextCursor cursor(Editor()->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    // Reads the cell straight from the note table, so a test sees only what was committed and not
    // the editor's pending text.
    const std::string& NoteCell(int row, int column) { return state_.NoteTable.Cell(row, column); }

    template <typename Child>
    Child* Find(const char* name) {
        // Looks up a child of the panel by its object name, such as "IconUndo".
        return FindNamed<Child>(panel_, name);
    }

    TempFolder folder_;
    ProgramState state_;
    FakeSeams seams_;
    FakeEditorWindow window_;
    // Declared last, so it is built after the objects it receives and destroyed before them.
    NoteEditorPanel panel_{state_, seams_, window_};
};

}  // namespace tq::test
