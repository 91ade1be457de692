/*
 * Implements every callback interface given to the search tab, outline tab, editor panel, settings
 * page, title-data form, new-note dialog, keyword picker and cross-reference dialog. Each call is
 * forwarded to the TFenster held by reference. As a nested class of TFenster, it reaches the
 * window's private members such as forms_, state_, seams_ and the timer directly. Calls that
 * change what takes room follow with ArrangeMainLayout or FormResize. Calls on forms_ entries
 * check for null first, so they do nothing before those forms exist.
 */
#pragma once

#include <QTabWidget>
#include <QTimer>
#include <string>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "app/main_layout.h"
#include "base/shell_open.h"
#include "exchange/import_text.h"
#include "exchange/pasted_references.h"
#include "notes/gui/form_neu.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/keyword_picker.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_tab.h"
#include "notes/result_list.h"
#include "platform/rich_text_memo.h"
#include "references/gui/form_titeldaten.h"
#include "storage/editor_text.h"
#include "storage/session_lock.h"

namespace tq {

// The window's side of what the search tab, the editor panel, the settings page and the title-data
// form ask of it: the one place where the parts meet. It answers from the window's members, as the
// window's own handlers would.
class TFenster::PartsMeeting : public SearchTabWindow,
                               public NoteEditorPanelWindow,
                               public SettingsPageWindow,
                               public TitleFormWindow,
                               public NewNoteWindow,
                               public KeywordPickerWindow,
                               public OutlineTabWindow,
                               public CrossReferenceWindow {
  public:
    // Holds only a reference, so the window must outlive this object.
    explicit PartsMeeting(TFenster& window) : w_(window) {}

    // Pages and tabs.
    bool MainPageShown() const override {
        return w_.Registerkarten->currentWidget() == w_.IdeenSeite;
    }
    void ShowMainPage() override { w_.Registerkarten->setCurrentWidget(w_.IdeenSeite); }
    bool SearchTabShown() const override {
        return w_.RegisterSuche->currentWidget() == w_.SeiteVolltextsuche;
    }
    bool OutlineTabShown() const override {
        return w_.RegisterSuche->currentWidget() == w_.SeiteGliederung;
    }

    // The deferred refresh, the layout and the unsaved-changes bar.
    void StopRefresh() override { w_.Timer->stop(); }
    void RestartRefresh() override { w_.RestartRefreshTimer(); }
    void EnableRefresh() override { w_.EnableRefreshTimer(); }
    // Runs the timer's handler at once instead of waiting for the timer to fire.
    void RefreshNow() override { w_.TimerTimer(); }
    void ArrangeForListLook() override { w_.ArrangeMainLayout(); }
    void ChangeListFontSize(int size) override { w_.SetListFontSize(size); }
    void ShowUnsavedChanges() override { w_.UpdateUnsavedChangesBar(); }
    void SetFocusTarget(FocusControl target) override { w_.focusTarget_ = target; }
    // The bar is rearranged and stored first, so the main layout that follows places the pages
    // around the bar on its new side.
    void PlaceIconBar(IconBarSide side) override {
        w_.SetIconBarPosition(side);
        w_.ArrangeMainLayout();
    }
    void ShowMainMenu(bool shown) override {
        w_.ShowMainMenu(shown);
        // FormResize rather than ArrangeMainLayout alone, so the list's title column, the citation
        // panel and the created-date label are also refitted to the changed margin.
        w_.FormResize();
    }
    void SaveAllAndEnd() override { w_.ApplicationSessionEnded(); }

    // The editor, for the list and the outline.
    void ShowNoteNumbered(const std::string& number) override {
        w_.PanelFeldInhalt->ShowNoteNumbered(number);
    }
    void ShowListedNote(const std::string& number, const NoteLinkIndex& index) override {
        // The listed variant passes the list's link index along with the number; the plain one
        // passes none.
        w_.PanelFeldInhalt->ShowNoteNumbered(number, &index);
    }
    void LinkItems(const std::string& first, const std::string& second) override {
        w_.PanelFeldInhalt->LinkItemsMutually(first, second);
    }
    void CommitEditedText() override { w_.PanelFeldInhalt->CommitEditorText(); }
    void EditShownReference() override {
        // Does nothing when the title-data form has not been created.
        if (w_.forms_.FormTiteldaten != nullptr) {
            w_.forms_.FormTiteldaten->IconTitelbearbeitenClick();
        }
    }
    void CopyFromEditor() override { w_.PanelFeldInhalt->MenuPopupKopierenClick(); }
    void PasteIntoEditor() override { w_.PanelFeldInhalt->MenuPopupEinfuegenClick(); }
    void SwitchEditorLock() override { w_.PanelFeldInhalt->MenueLockClick(); }

    // The list and the search box, for the editor.
    void ShowAllItems() override { w_.SeiteVolltextsuche->AlleAnzeigenClick(); }
    void BringCurrentItemToTop(const std::string& title) override {
        w_.SeiteVolltextsuche->BringCurrentItemToTop(title);
    }
    void ShowReference(const std::string& idText) override {
        w_.PanelFeldInhalt->ShowReference(idText);
    }
    // Gives the list only as a const QObject drag source, without handing out the search tab
    // itself.
    const QObject* ResultList() const override { return w_.SeiteVolltextsuche->ListAsDragSource(); }
    int ResultListRow() const override { return w_.SeiteVolltextsuche->CurrentRow(); }
    void SelectResultRow(int row) override { w_.SeiteVolltextsuche->SetCurrentRow(row); }
    void RedrawResultList() override { w_.SeiteVolltextsuche->RepaintList(); }
    bool ListDetailsShown() const override { return w_.SeiteVolltextsuche->ListDetailsShown(); }
    int ListFontSize() const override { return w_.SeiteVolltextsuche->ListFontSize(); }
    std::string SearchText() const override {
        return w_.SeiteVolltextsuche->QueryText().toStdString();
    }
    void FocusSearchBox() override { w_.SeiteVolltextsuche->FocusSearchBox(); }
    int ListRowCount() const override { return w_.SeiteVolltextsuche->ListRowCount(); }
    const OutlineTree& Outline() const override { return w_.SeiteGliederung->Tree(); }

    // The editor and the tabs, for the keyword picker.
    std::string EditorText() const override {
        // Converts the editor's text with RecordTextFromEditor, so the picker reads the text in
        // record form.
        return RecordTextFromEditor(w_.PanelFeldInhalt->Editor()->Text());
    }
    void InsertKeywordAtCaret(const std::string& keyword) override {
        w_.PanelFeldInhalt->InsertKeywordAtCaret(keyword);
    }
    int SearchTabsWidth() const override { return w_.RegisterSuche->width(); }

    // The desktop.
    void AcceptFileDrops(bool accept) override { w_.setAcceptDrops(accept); }
    void OpenInShell(const std::string& documentOrUrl) override {
        OpenInShellOrTell(w_.seams_, documentOrUrl);
    }

    // The title-data form.
    bool MayWrite() override { return CheckSessionLock(w_.seams_, w_.LockPlace()); }
    void EmptyEditorForNewReference() override {
        // What was typed into the shown note while the form was open is kept first.
        w_.PanelFeldInhalt->CommitEditorText();
        // The editor is emptied only after the commit, so nothing typed into the previous note is
        // lost.
        w_.PanelFeldInhalt->Editor()->SetText({});
    }
    void ShowSavedReference(int referenceRow) override {
        // Passes the kind "L", the table-row column and the reference's row as decimal text, so
        // row 12 is looked up as "12".
        w_.SeiteVolltextsuche->ShowAllWithRowSelected("L", kListTableRow,
                                                      std::to_string(referenceRow));
        // Then restarts the refresh timer, as closing a page does.
        w_.RestartRefreshTimer();
    }
    void PlaceTitleForm() override { w_.FormChangeBounds(); }
    RecordTable ReadPastedReferences(std::string_view text, std::string_view plainBytes,
                                     std::string& refusal) override {
        // The clipboard text and its plain bytes are first combined by ClipboardImportText; any
        // refusal message is written into refusal through its address.
        return tq::ReadPastedReferences(w_.state_, w_.seams_, ClipboardImportText(text, plainBytes),
                                        &refusal);
    }

    // The outline tab.
    void OpenPrintOptions() override {
        // The print tab is chosen and preset before the page is switched to, so the page shows the
        // outline options when it appears.
        w_.EinstellSeite->ShowPrintTab();
        // Set here too: the page presets its options only when its tab changes, and it may
        // still stand on the print options.
        w_.EinstellSeite->PresetPrintOptions(PrintContent::kOutline);
        w_.Registerkarten->setCurrentWidget(w_.EinstellSeite);
    }

    // The new-note dialog.
    void InsertLinkIntoShownItem(const std::string& link) override {
        w_.PanelFeldInhalt->InsertTextAtCaret(QString::fromStdString(link));
        // Committed right after the insertion, so the stored record already holds the link when
        // the dialog goes on.
        w_.PanelFeldInhalt->CommitEditorText();
    }
    void ShowSearchTab() override { w_.RegisterSuche->setCurrentWidget(w_.SeiteVolltextsuche); }
    void ShowCreatedNote(const std::string& number) override { w_.ShowCreatedNote(number); }
    void OpenNewReference() override {
        if (w_.forms_.FormTiteldaten != nullptr) {
            w_.forms_.FormTiteldaten->IconNeueQuelleClick();
        }
    }

    // Not an override: the window's menu and icon bar call it through partsMeeting_, and it does
    // nothing when the new-note form is null.
    void OpenNewNote() {
        if (w_.forms_.FormNeu != nullptr) {
            w_.forms_.FormNeu->NeueKarteClick();
        }
    }

    // The cross-reference dialog.
    void InsertLinkAtEditorCaret(const std::string& link) override {
        // Unlike InsertLinkIntoShownItem, this leaves the editor text uncommitted.
        w_.PanelFeldInhalt->InsertLinkAtCaret(QString::fromStdString(link));
    }
    void FocusEditor() override { w_.PanelFeldInhalt->Editor()->setFocus(); }
    void AddOutlineNode(const std::string& text) override {
        w_.SeiteGliederung->AddNodeBelowSelection(text);
    }
    QRect CrossReferenceDialogPlace() const override {
        // The same geometry FormChangeBounds applies when the main window moves, so the dialog
        // opens where it will later be kept.
        return CrossReferenceDialogGeometry(w_.frameGeometry(), w_.SeiteVolltextsuche->ListWidth());
    }
    QRect MainWindowBounds() const override { return w_.frameGeometry(); }
    int OutlineWidth() const override { return w_.SeiteGliederung->width(); }

  private:
    TFenster& w_;
};

}  // namespace tq
