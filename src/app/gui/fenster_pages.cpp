/*
 * Connects page and tab switches, the splitter's mouse events and the settings and style page
 * signals to window handlers. Also holds the handlers that move between the main page, the style
 * page and the settings page. shownPage_ remembers the last page shown, so the style page is told
 * exactly once when it is entered and once when it is left. Closing the style or settings page
 * always returns to the main page, clears the search query and restarts the refresh timer.
 */
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "app/gui/settings_page.h"
#include "base/run_handler.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/outline_tab.h"
#include "platform/widget_events.h"
#include "references/gui/style_page.h"

namespace tq {

void TFenster::ConnectPageSwitches() {
    connect(RegisterSuche, &QTabWidget::currentChanged, this,
            Handled(seams_, [this] { RegisterSucheChange(); }));
    // Mouse moves over the sizer and over the editor panel both drive the splitter;
    // SizerRechtsMouseMove ignores them unless the left button is held.
    for (QWidget* sizer : std::initializer_list<QWidget*>{PanelSizer, PanelFeldInhalt}) {
        OnMouseMove(sizer, [this](const QMouseEvent& event) {
            SizerRechtsMouseMove(event.buttons(), static_cast<int>(event.position().x()));
        });
    }
    // Releasing the button over any of these four widgets unsets the window's cursor, including a
    // drag that ends over either links line.
    for (QWidget* sizer : std::initializer_list<QWidget*>{PanelSizer, PanelFeldInhalt,
                                                          PanelFeldInhalt->UpperLinksLine(),
                                                          PanelFeldInhalt->LowerLinksLine()}) {
        OnMouseUp(sizer, Handled(seams_, [this](const QMouseEvent&) { SizerRechtsMouseUp(); }));
    }
    connect(EinstellSeite, &SettingsPage::EditorFontSizeChosen, this, Handled(seams_, [this] {
                PanelFeldInhalt->FontSizesChange(EinstellSeite->EditorFontSize());
            }));
    connect(EinstellSeite, &SettingsPage::EditorFontChosen, this, Handled(seams_, [this] {
                PanelFeldInhalt->FontListeChange(EinstellSeite->EditorFontName());
            }));

    // The style page loads its style each time it is shown, and offers to save an edited one
    // when it is left for any other page.
    connect(Registerkarten, &QTabWidget::currentChanged, this, Handled(seams_, [this] {
                QWidget* shown = Registerkarten->currentWidget();
                // The exit check comes before the show check and shownPage_ is updated last.
                // Switching between two other pages therefore calls neither, and leaving the style
                // page calls StyleSeiteExit once.
                if (shownPage_ == StyleSeite && shown != StyleSeite) {
                    StyleSeite->StyleSeiteExit();
                }
                if (shown == StyleSeite && shownPage_ != StyleSeite) {
                    StyleSeite->StyleSeiteShow();
                }
                shownPage_ = shown;
            }));
    connect(StyleSeite, &StylePage::CloseRequested, this,
            Handled(seams_, [this] { ButtonDialogAbbruchClick(); }));
    connect(EinstellSeite, &SettingsPage::NewReferenceRequested, this,
            Handled(seams_, [this] { partsMeeting_->OpenNewReference(); }));
    connect(EinstellSeite, &SettingsPage::CloseRequested, this,
            Handled(seams_, [this] { ButtonDialogAbbruchClick(); }));
    connect(EinstellSeite, &SettingsPage::ReplaceStarting, this,
            Handled(seams_, [this] { PanelFeldInhalt->CommitEditorText(); }));
    // The list is built anew, so that no row names a title or an excerpt the replace changed.
    connect(EinstellSeite, &SettingsPage::RecordsReplaced, this, Handled(seams_, [this] {
                PanelFeldInhalt->ShowSwitchedRecordText();
                // AlleAnzeigenClick runs after the editor has shown the switched record text, so
                // the rebuilt list and the editor agree.
                SeiteVolltextsuche->AlleAnzeigenClick();
            }));
}

void TFenster::IconVolltextSucheKleinClick() {
    Registerkarten->setCurrentWidget(IdeenSeite);
    // Restores the left panel if it was hidden or narrower than its minimum, so the chosen search
    // tab can be seen.
    RevealLeftPanel();
    RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
}

void TFenster::ImageQuelleClick() {
    Registerkarten->setCurrentWidget(StyleSeite);
}

void TFenster::ImageEinstellungenClick() {
    // The settings icon toggles: a second click while the settings page is shown goes back to the
    // main page by the same path as its close button.
    if (Registerkarten->currentWidget() == EinstellSeite) {
        ButtonDialogAbbruchClick();
        return;
    }
    // The display tab is chosen before the page is shown, so the page opens on it every time.
    EinstellSeite->ShowDisplayTab();
    Registerkarten->setCurrentWidget(EinstellSeite);
}

void TFenster::ButtonDialogAbbruchClick() {
    Registerkarten->setCurrentWidget(IdeenSeite);
    SeiteVolltextsuche->ClearQuery();
    // Restarting the timer schedules a refresh of the main page that was just brought back.
    RestartRefreshTimer();
}

void TFenster::IconGliederungKleinClick() {
    Registerkarten->setCurrentWidget(IdeenSeite);
    RegisterSuche->setCurrentWidget(SeiteGliederung);
}

}  // namespace tq
