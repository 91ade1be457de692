#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"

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

}  // namespace tq
