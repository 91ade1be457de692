
/*
 * Wires each icon-bar signal to a window action, each wrapped by Handled with seams_, and lets the
 * settings code move the bar and refresh its unsaved-changes display. Moving the bar rearranges it
 * for the chosen side, docks it against the central widget's current size and stores the side
 * under the "iconleiste" setting. Both setters always return true.
 */
#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "app/gui/icon_bar.h"
#include "app/gui/main_menu.h"
#include "app/gui/settings_page.h"
#include "app/icon_bar_layout.h"
#include "app/maker_pages.h"
#include "app/startup_settings.h"
#include "base/run_handler.h"
#include "notes/gui/keyword_picker.h"
#include "references/gui/style_page.h"

namespace tq {

void TFenster::ConnectIconBar() {
    connect(IconLeiste, &IconBar::NewNoteClicked, this,
            Handled(seams_, [this] { partsMeeting_->OpenNewNote(); }));
    connect(IconLeiste, &IconBar::SaveClicked, this,
            Handled(seams_, [this] { IconAllesSpeichernClick(); }));
    connect(IconLeiste, &IconBar::KeywordClicked, this,
            Handled(seams_, [this] { PanelAddKeyword->IconSchlagwortClick(); }));
    connect(IconLeiste, &IconBar::FileLinkClicked, this,
            Handled(seams_, [this] { PanelFeldInhalt->DateiverweisClick(); }));
    connect(IconLeiste, &IconBar::FootnoteClicked, this,
            Handled(seams_, [this] { IconPictureQuellenhinweisClick(); }));
    connect(IconLeiste, &IconBar::BibliographyClicked, this,
            Handled(seams_, [this] { ImageQuelleClick(); }));
    connect(IconLeiste, &IconBar::ManualClicked, this,
            Handled(seams_, [this] { OpenManual(seams_, state_.ProgramFolder, state_.Settings); }));
    connect(IconLeiste, &IconBar::SettingsClicked, this,
            Handled(seams_, [this] { ImageEinstellungenClick(); }));
}

// "Fußnote": the style page copies the mark, in the form the bibliography option asks for.
void TFenster::IconPictureQuellenhinweisClick() {
    // Passes true only when the settings page's appendix format is BibTeX, so the copied mark
    // takes that form.
    StyleSeite->IconPictureQuellenhinweisClick(EinstellSeite->Appendix() ==
                                               AppendixFormat::kBibTeX);
}

bool TFenster::SetIconBarPosition(IconBarSide side) {
    IconLeiste->ResetSaveIcon();
    IconLeiste->Arrange(IconBarLayoutFor(side));
    // Docks against the central widget as it is now, so PlaceIconBar lays out the main page again
    // afterwards.
    IconLeiste->Dock(centralWidget()->size());
    state_.Settings.SetSetting("iconleiste", IconBarSideSettingText(side));
    return true;
}

bool TFenster::UpdateUnsavedChangesBar() {
    // Hands the bar both the change counter and the autosave threshold from state_, and lets it
    // decide how to draw them.
    IconLeiste->ShowUnsavedChanges(state_.ChangeCounter, state_.AutosaveThreshold);
    return true;
}

}  // namespace tq
