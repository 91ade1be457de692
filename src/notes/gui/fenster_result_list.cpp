/*
 * Thin forwarders through which the search and outline tabs reach the window: tab checks, refresh
 * timer control, layout, list font size and editor actions. Each one calls a single window member
 * or tab method, so it behaves exactly as that member does.
 */
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_tab.h"

namespace tq {

bool TFenster::MainPageShown() const {
    return Registerkarten->currentWidget() == IdeenSeite;
}

// Only stops the refresh timer; RestartRefresh or EnableRefresh starts it again.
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

bool TFenster::SearchTabShown() const {
    return RegisterSuche->currentWidget() == SeiteVolltextsuche;
}

bool TFenster::OutlineTabShown() const {
    return RegisterSuche->currentWidget() == SeiteGliederung;
}

void TFenster::GreyOutlineSelection() {
    SeiteGliederung->GreySelection();
}

void TFenster::ShowNoteTitled(const std::string& title) {
    ShowNote(title);
}

void TFenster::LinkItems(const std::string& first, const std::string& second) {
    LinkItemsMutually(first, second);
}

void TFenster::CommitEditedText() {
    CommitEditorText();
}

void TFenster::CopyFromEditor() {
    MenuPopupKopierenClick();
}

void TFenster::PasteIntoEditor() {
    MenuPopupEinfuegenClick();
}

}  // namespace tq
