#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "platform/form_building.h"

namespace tq {

namespace {

QAction* MakeAction(QWidget* owner, const char* name, const char* caption) {
    return Named(new QAction(QString::fromUtf8(caption), owner), name);
}

QMenu* MakeMenu(QWidget* parent, const char* name, const char* caption = "") {
    return Named(new QMenu(QString::fromUtf8(caption), parent), name);
}

}  // namespace

void TFenster::BuildMenus() {
    // No item has a shortcut of its own: the keys named in the captions are the window's.
    HauptMenu = Named(new QMenuBar(this), "HauptMenu");
    MenuItemAbstandLinks = MakeAction(this, "MenuItemAbstandLinks", "               ");
    MenuItemAbstandLinks->setEnabled(false);
    MenuItemAbstandLinks->setVisible(false);
    HauptMenu->addAction(MenuItemAbstandLinks);

    MenuDatei = MakeMenu(HauptMenu, "MenuDatei", "Datei");
    MenuSpeichern = MakeAction(this, "MenuSpeichern", "Speichern (F5)");
    MenuDatei->addAction(MenuSpeichern);
    HauptMenu->addMenu(MenuDatei);

    MenuBearbeiten = MakeMenu(HauptMenu, "MenuBearbeiten", "Bearbeiten");
    MenuNeueNotiz = MakeAction(this, "MenuNeueNotiz", "neue Notiz (F2)");
    MenuNeueQuelle = MakeAction(this, "MenuNeueQuelle", "neue Quelle (F3)");
    MenuSchlagwort = MakeAction(this, "MenuSchlagwort", "Schlagwort (F6)");
    MenuQuerverweis = MakeAction(this, "MenuQuerverweis", "Querverweis (F9)");
    MenuDateiverweis = MakeAction(this, "MenuDateiverweis", "Dateiverweis");
    MenuFussnote = MakeAction(this, "MenuFussnote", "Fußnote");
    MenuItem8 = MakeAction(this, "MenuItem8", "Programmeinstellungen");
    MenuBearbeiten->addActions({MenuNeueNotiz, MenuNeueQuelle, MenuSchlagwort, MenuQuerverweis,
                                MenuDateiverweis, MenuFussnote, MenuItem8});
    HauptMenu->addMenu(MenuBearbeiten);

    MenuAnsicht = MakeMenu(HauptMenu, "MenuAnsicht", "Ansicht");
    MenuItem2 = MakeAction(this, "MenuItem2", "Volltextsuche");
    MenuItem3 = MakeAction(this, "MenuItem3", "Gliederung");
    MenuItem4 = MakeAction(this, "MenuItem4", "Literaturanhang");
    MenuAnsicht->addActions({MenuItem2, MenuItem3, MenuItem4});
    HauptMenu->addMenu(MenuAnsicht);

    // "Hilfe" acts itself instead of opening a menu.
    MenuHilfe = MakeAction(this, "MenuHilfe", "Hilfe");
    HauptMenu->addAction(MenuHilfe);
    setMenuBar(HauptMenu);

    PopupListe = MakeMenu(this, "PopupListe");
    MenueLock = MakeAction(this, "MenueLock", "Schreibschutz an/aus");
    MenuPopupKopieren = MakeAction(this, "MenuPopupKopieren", "kopieren");
    MenuPopupEinfuegen = MakeAction(this, "MenuPopupEinfuegen", "einfügen");
    PopupListe->addActions({MenueLock, MenuPopupKopieren, MenuPopupEinfuegen});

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
