#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "app/shell_open.h"
#include "notes/gui/search_tab.h"
#include "platform/string_grid.h"

namespace tq {

void TFenster::ConnectEditorPanel() {
    connect(EinstellSeite, &SettingsPage::EditorFontSizeChosen, this,
            [this] { PanelFeldInhalt->FontSizesChange(EinstellSeite->EditorFontSize()); });
    connect(EinstellSeite, &SettingsPage::EditorFontChosen, this,
            [this] { PanelFeldInhalt->FontListeChange(EinstellSeite->EditorFontName()); });
    connect(MenuPopupKopieren, &QAction::triggered, this,
            [this] { PanelFeldInhalt->MenuPopupKopierenClick(); });
    connect(MenuPopupEinfuegen, &QAction::triggered, this,
            [this] { PanelFeldInhalt->MenuPopupEinfuegenClick(); });
}

bool TFenster::ShowNote(const std::string& title) {
    return PanelFeldInhalt->ShowNote(title);
}

bool TFenster::FollowLink(const std::string& text) {
    return PanelFeldInhalt->FollowLink(text);
}

const QObject* TFenster::ResultList() const {
    return List();
}

int TFenster::ResultListRow() const {
    return List()->Row();
}

void TFenster::SelectResultRow(int row) {
    List()->SetRow(row);
}

void TFenster::RedrawResultList() {
    List()->viewport()->update();
}

bool TFenster::ListDetailsShown() const {
    return SeiteVolltextsuche->ListDetailsShown();
}

int TFenster::ListFontSize() const {
    return List()->font().pointSize();
}

std::string TFenster::SearchText() const {
    return SearchBox()->text().toStdString();
}

void TFenster::FocusSearchBox() {
    SearchBox()->setFocus();
}

bool TFenster::SearchTabShown() const {
    return RegisterSuche->currentWidget() == SeiteVolltextsuche;
}

void TFenster::ShowMainPage() {
    Registerkarten->setCurrentWidget(IdeenSeite);
}

void TFenster::OpenPopupMenu(QWidget* openedOn, QPoint globalPosition) {
    PopupListePopup(openedOn, globalPosition);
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
