/*
 * Builds the menu bar: three drop-down menus plus a top-level "Hilfe" action. Each action is
 * created through the item lambda, which names it and connects it to one MainMenu signal. The
 * actions are parented to the menu bar itself, not to the menus that show them.
 */
#include "app/gui/main_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/form_building.h"

namespace tq {

namespace {

// The caption is read as UTF-8, so captions such as "Fußnote" keep their umlauts and ß.
QMenu* MakeMenu(QWidget* parent, const char* name, const char* caption) {
    return Named(new QMenu(QString::fromUtf8(caption), parent), name);
}

}  // namespace

MainMenu::MainMenu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("HauptMenu"));
    // Each item tells its choice through the signal beside it.
    const auto item = [this](const char* name, const char* caption, void (MainMenu::*signal)()) {
        QAction* action = Named(new QAction(QString::fromUtf8(caption), this), name);
        if (signal != nullptr) {
            // triggered fires for a click or a keyboard choice within the menu. The action has no
            // shortcut set, so it does not react to the keys named in its caption.
            connect(action, &QAction::triggered, this, signal);
        }
        return action;
    };

    QMenu* MenuDatei = MakeMenu(this, "MenuDatei", "Datei");
    MenuDatei->addAction(item("MenuSpeichern", "Speichern (F5)", &MainMenu::SaveTriggered));
    addMenu(MenuDatei);

    QMenu* MenuBearbeiten = MakeMenu(this, "MenuBearbeiten", "Bearbeiten");
    MenuBearbeiten->addActions({
        item("MenuNeueNotiz", "neue Notiz (F2)", &MainMenu::NewNoteTriggered),
        item("MenuNeueQuelle", "neue Quelle (F3)", &MainMenu::NewReferenceTriggered),
        item("MenuSchlagwort", "Schlagwort (F6)", &MainMenu::KeywordTriggered),
        item("MenuQuerverweis", "Querverweis (F9)", &MainMenu::CrossReferenceTriggered),
        item("MenuDateiverweis", "Dateiverweis", &MainMenu::FileLinkTriggered),
        item("MenuFussnote", "Fußnote", &MainMenu::FootnoteTriggered),
        item("MenuItem8", "Programmeinstellungen", &MainMenu::SettingsTriggered),
    });
    addMenu(MenuBearbeiten);

    QMenu* MenuAnsicht = MakeMenu(this, "MenuAnsicht", "Ansicht");
    MenuAnsicht->addActions({
        item("MenuItem2", "Volltextsuche", &MainMenu::FullTextSearchTriggered),
        item("MenuItem3", "Gliederung", &MainMenu::OutlineTriggered),
        item("MenuItem4", "Literaturanhang", &MainMenu::BibliographyTriggered),
    });
    addMenu(MenuAnsicht);

    // Added straight to the bar rather than to a menu, so choosing "Hilfe" emits its signal
    // without opening a drop-down.
    addAction(item("MenuHilfe", "Hilfe", &MainMenu::HelpTriggered));
}

}  // namespace tq
