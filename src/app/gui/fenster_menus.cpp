/*
 * Connects each main-menu signal to the same window action the icon bar or the pages use, each
 * wrapped by Handled with seams_. Also shows or hides the menu bar. Hiding it changes the left
 * panel's bottom margin, and ArrangeMainLayout derives the search pages' height from that margin,
 * so the list has to be fitted again afterwards.
 */
#include <QFrame>
#include <QLayout>

#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "app/gui/main_menu.h"
#include "app/main_layout.h"
#include "app/maker_pages.h"
#include "base/run_handler.h"

namespace tq {

// The keyword and cross-reference items do nothing of their own: their keys and icons do it.
void TFenster::ConnectMainMenu() {
    // A new note goes through partsMeeting_, which calls the new-note form only when it exists.
    connect(HauptMenu, &MainMenu::NewNoteTriggered, this,
            Handled(seams_, [this] { partsMeeting_->OpenNewNote(); }));
    connect(HauptMenu, &MainMenu::SaveTriggered, this,
            Handled(seams_, [this] { IconAllesSpeichernClick(); }));
    connect(HauptMenu, &MainMenu::FileLinkTriggered, this,
            Handled(seams_, [this] { PanelFeldInhalt->DateiverweisClick(); }));
    connect(HauptMenu, &MainMenu::SettingsTriggered, this,
            Handled(seams_, [this] { ImageEinstellungenClick(); }));
    connect(HauptMenu, &MainMenu::FullTextSearchTriggered, this,
            Handled(seams_, [this] { IconVolltextSucheKleinClick(); }));
    connect(HauptMenu, &MainMenu::OutlineTriggered, this,
            Handled(seams_, [this] { IconGliederungKleinClick(); }));
    connect(HauptMenu, &MainMenu::FootnoteTriggered, this,
            Handled(seams_, [this] { IconPictureQuellenhinweisClick(); }));
    connect(HauptMenu, &MainMenu::BibliographyTriggered, this,
            Handled(seams_, [this] { ImageQuelleClick(); }));
    connect(HauptMenu, &MainMenu::NewReferenceTriggered, this,
            Handled(seams_, [this] { partsMeeting_->OpenNewReference(); }));
    connect(HauptMenu, &MainMenu::HelpTriggered, this,
            Handled(seams_, [this] { OpenManual(seams_, state_.ProgramFolder, state_.Settings); }));
}

// Only the visibility and the margin change here; PartsMeeting::ShowMainMenu follows with
// FormResize, which fits the list to the new margin.
void TFenster::ShowMainMenu(bool shown) {
    HauptMenu->setVisible(shown);
    PanelIdeenLinks->layout()->setContentsMargins(
        0, 0, 0, shown ? kSearchPagesSpacingBelowMenu : kSearchPagesSpacingWithoutMenu);
}

}  // namespace tq
