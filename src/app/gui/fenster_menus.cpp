#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QMenu>

#include "app/gui/fenster.h"
#include "app/gui/main_menu.h"
#include "app/gui/settings_page.h"
#include "platform/form_building.h"

namespace tq {

namespace {

QAction* MakeAction(QWidget* owner, const char* name, const char* caption) {
    return Named(new QAction(QString::fromUtf8(caption), owner), name);
}

QMenu* MakeMenu(QWidget* parent, const char* name) {
    return Named(new QMenu(parent), name);
}

}  // namespace

void TFenster::BuildPopupMenus() {
    MenuFormat = MakeMenu(this, "MenuFormat");
    MenuFormat->addAction(MakeAction(this, "FormatNormal", "normal"));
    MenuFormat->addAction(MakeAction(this, "FormatFett", "fett"));
    MenuFormat->addAction(MakeAction(this, "FormatKursiv", "kursiv"));
    MenuFormat->addAction(MakeAction(this, "FormatUnterstrichen", "unterstrichen"));

    MenuFelder = MakeMenu(this, "MenuFelder");
    const char* const fields[][2] = {
        {"FeldAutor", "Autor"},
        {"FeldTitel1", "Titel"},
        {"FeldUntertitel", "Untertitel"},
        {"FeldJahr", "Jahr"},
        {"FeldDatum", "Datum"},
        {"FeldZeitschrift", "Zeitschrift"},
        {"FeldBand", "Band"},
        {"FeldNummer1", "Nummer"},
        {"FeldSeiten", "Seiten"},
        {"FeldHerausgeber", "Herausgeber"},
        {"FeldSammelband", "Sammelband"},
        {"FeldVerlag", "Verlag"},
        {"FeldOrt", "Ort"},
        {"FeldAuflage", "Auflage"},
        {"FeldLeer", "-------"},
        {"EditorLeerzeile", "Leerzeile einfügen"},
    };
    for (const auto& field : fields) {
        MenuFelder->addAction(MakeAction(this, field[0], field[1]));
    }
}

// The items whose features are still to come (new note, new reference, keyword,
// cross-reference, footnote) are left unconnected, as their icons are.
void TFenster::ConnectMainMenu() {
    connect(HauptMenu, &MainMenu::SaveTriggered, this, [this] { IconAllesSpeichernClick(); });
    connect(HauptMenu, &MainMenu::FileLinkTriggered, this, [this] { DateiverweisClick(); });
    connect(HauptMenu, &MainMenu::SettingsTriggered, this, [this] { ImageEinstellungenClick(); });
    connect(HauptMenu, &MainMenu::FullTextSearchTriggered, this,
            [this] { IconVolltextSucheKleinClick(); });
    connect(HauptMenu, &MainMenu::OutlineTriggered, this, [this] { IconGliederungKleinClick(); });
    connect(HauptMenu, &MainMenu::BibliographyTriggered, this, [this] { ImageQuelleClick(); });
    connect(HauptMenu, &MainMenu::HelpTriggered, this, [this] { MenuHilfeClick(); });
}

void TFenster::ShowMainMenu(bool shown) {
    HauptMenu->setVisible(shown);
    searchPagesBottomSpacing_ = shown ? 46 : 32;
    PanelIdeenLinks->layout()->setContentsMargins(0, 0, 0, searchPagesBottomSpacing_);
}

void TFenster::OptionMenuClick() {
    ShowMainMenu(EinstellSeite->MenuShown());
    FormResize();
}

}  // namespace tq
