#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "app/shell_open.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_tab.h"
#include "platform/rich_text_memo.h"

// The window's side of what the search tab and the editor panel ask of it: the one place where
// the two parts meet.

namespace tq {

void TFenster::ConnectEditorPanel() {
    connect(EinstellSeite, &SettingsPage::EditorFontSizeChosen, this,
            [this] { PanelFeldInhalt->FontSizesChange(EinstellSeite->EditorFontSize()); });
    connect(EinstellSeite, &SettingsPage::EditorFontChosen, this,
            [this] { PanelFeldInhalt->FontListeChange(EinstellSeite->EditorFontName()); });
}

bool TFenster::ShowNote(const std::string& title) {
    return PanelFeldInhalt->ShowNote(title);
}

bool TFenster::FollowLink(const std::string& text) {
    return PanelFeldInhalt->FollowLink(text);
}

bool TFenster::MainPageShown() const {
    return Registerkarten->currentWidget() == IdeenSeite;
}

void TFenster::ShowMainPage() {
    Registerkarten->setCurrentWidget(IdeenSeite);
}

bool TFenster::SearchTabShown() const {
    return RegisterSuche->currentWidget() == SeiteVolltextsuche;
}

bool TFenster::OutlineTabShown() const {
    return RegisterSuche->currentWidget() == SeiteGliederung;
}

void TFenster::GreyOutlineSelection() {
    SeiteGliederung->GreySelection();
}

void TFenster::StopRefresh() {
    Timer->stop();
}

void TFenster::RestartRefresh() {
    RestartRefreshTimer();
}

void TFenster::EnableRefresh() {
    EnableRefreshTimer();
}

void TFenster::ArrangeForListLook() {
    ArrangeMainLayout();
}

void TFenster::ChangeListFontSize(int size) {
    SetListFontSize(size);
}

void TFenster::ShowNoteTitled(const std::string& title) {
    ShowNote(title);
}

void TFenster::LinkItems(const std::string& first, const std::string& second) {
    PanelFeldInhalt->LinkItemsMutually(first, second);
}

void TFenster::CommitEditedText() {
    PanelFeldInhalt->CommitEditorText();
}

void TFenster::CopyFromEditor() {
    PanelFeldInhalt->MenuPopupKopierenClick();
}

void TFenster::PasteIntoEditor() {
    PanelFeldInhalt->MenuPopupEinfuegenClick();
}

void TFenster::ShowAllItems() {
    SeiteVolltextsuche->AlleAnzeigenClick();
}

void TFenster::BringCurrentItemToTop(const std::string& title) {
    SeiteVolltextsuche->BringCurrentItemToTop(title);
}

const QObject* TFenster::ResultList() const {
    return SeiteVolltextsuche->ListAsDragSource();
}

int TFenster::ResultListRow() const {
    return SeiteVolltextsuche->CurrentRow();
}

void TFenster::SelectResultRow(int row) {
    SeiteVolltextsuche->SetCurrentRow(row);
}

void TFenster::RedrawResultList() {
    SeiteVolltextsuche->RepaintList();
}

bool TFenster::ListDetailsShown() const {
    return SeiteVolltextsuche->ListDetailsShown();
}

int TFenster::ListFontSize() const {
    return SeiteVolltextsuche->ListFontSize();
}

std::string TFenster::SearchText() const {
    return SeiteVolltextsuche->QueryText().toStdString();
}

void TFenster::FocusSearchBox() {
    SeiteVolltextsuche->FocusSearchBox();
}

void TFenster::OpenPopupMenu(QWidget* openedOn, QPoint globalPosition) {
    SeiteVolltextsuche->PopupListePopup(openedOn, globalPosition);
}

void TFenster::AcceptFileDrops(bool accept) {
    setAcceptDrops(accept);
}

void TFenster::OpenInShell(const std::string& documentOrUrl) {
    OpenInShellOrTell(seams_, documentOrUrl);
}

void TFenster::ShowUnsavedChanges() {
    UpdateUnsavedChangesBar();
}

}  // namespace tq
