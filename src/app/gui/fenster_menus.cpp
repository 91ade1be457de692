#include <QFrame>
#include <QLayout>

#include "app/gui/fenster.h"
#include "app/gui/main_menu.h"

namespace tq {

// The keyword and cross-reference items do nothing of their own: their keys and icons do it.
void TFenster::ConnectMainMenu() {
    connect(HauptMenu, &MainMenu::NewNoteTriggered, this, [this] { MenuNeueNotizClick(); });
    connect(HauptMenu, &MainMenu::SaveTriggered, this, [this] { IconAllesSpeichernClick(); });
    connect(HauptMenu, &MainMenu::FileLinkTriggered, this,
            [this] { PanelFeldInhalt->DateiverweisClick(); });
    connect(HauptMenu, &MainMenu::SettingsTriggered, this, [this] { ImageEinstellungenClick(); });
    connect(HauptMenu, &MainMenu::FullTextSearchTriggered, this,
            [this] { IconVolltextSucheKleinClick(); });
    connect(HauptMenu, &MainMenu::OutlineTriggered, this, [this] { IconGliederungKleinClick(); });
    connect(HauptMenu, &MainMenu::FootnoteTriggered, this,
            [this] { IconPictureQuellenhinweisClick(); });
    connect(HauptMenu, &MainMenu::BibliographyTriggered, this, [this] { ImageQuelleClick(); });
    connect(HauptMenu, &MainMenu::NewReferenceTriggered, this, [this] { MenuNeueQuelleClick(); });
    connect(HauptMenu, &MainMenu::HelpTriggered, this, [this] { MenuHilfeClick(); });
}

void TFenster::ShowMainMenu(bool shown) {
    HauptMenu->setVisible(shown);
    searchPagesBottomSpacing_ = shown ? 46 : 32;
    PanelIdeenLinks->layout()->setContentsMargins(0, 0, 0, searchPagesBottomSpacing_);
}

}  // namespace tq
