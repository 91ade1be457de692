#include <QBoxLayout>
#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "app/main_layout.h"
#include "base/run_handler.h"
#include "notes/gui/keyword_picker.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_tab.h"
#include "platform/form_building.h"

namespace tq {

void TFenster::BuildMainPage() {
    IdeenSeite = Named(new QWidget, "IdeenSeite");
    Registerkarten->addTab(IdeenSeite, QStringLiteral("Hauptfenster"));

    PanelIdeenLinks = MakePanel(IdeenSeite, "PanelIdeenLinks");
    auto* left = new QVBoxLayout(PanelIdeenLinks);
    left->setContentsMargins(0, 0, 0, kSearchPagesSpacingBelowMenu);
    RegisterSuche = Named(new QTabWidget(PanelIdeenLinks), "RegisterSuche");
    SeiteVolltextsuche = new SearchTab(state_, seams_, *partsMeeting_);
    SeiteGliederung = new OutlineTab(state_, seams_, *partsMeeting_);
    connect(SeiteVolltextsuche, &SearchTab::ListTookTheSelection, SeiteGliederung,
            &OutlineTab::GreySelection);
    RegisterSuche->addTab(SeiteVolltextsuche, QStringLiteral("Volltextsuche"));
    RegisterSuche->addTab(SeiteGliederung, QStringLiteral("Gliederung"));
    // A row dragged out of the list reaches the outline: holding it over the tab opens the tab.
    RegisterSuche->tabBar()->setChangeCurrentOnDrag(true);
    RegisterSuche->tabBar()->setAcceptDrops(true);
    left->addWidget(RegisterSuche);

    PanelSizer = MakePanel(IdeenSeite, "PanelSizer");
    PanelSizer->setFixedWidth(6);
    PanelSizer->setCursor(Qt::SplitHCursor);

    PanelFeldInhalt = new NoteEditorPanel(state_, seams_, *partsMeeting_, IdeenSeite);

    auto* page = new QHBoxLayout(IdeenSeite);
    // The editor side ends with the left panel, 8 above the bottom of the pages, which reach past
    // the window by as much.
    page->setContentsMargins(1, 0, 0, 8);
    page->setSpacing(0);
    page->addWidget(PanelIdeenLinks, 0, Qt::AlignTop);
    page->addWidget(PanelSizer);
    page->addWidget(PanelFeldInhalt, 1);
    // The editor and the outline open the list's popup menu.
    connect(PanelFeldInhalt, &NoteEditorPanel::PopupMenuAsked, SeiteVolltextsuche,
            &SearchTab::PopupListePopup);
    connect(SeiteGliederung, &OutlineTab::PopupMenuAsked, SeiteVolltextsuche,
            &SearchTab::PopupListePopup);
    PanelAddKeyword = new KeywordPicker(state_, seams_, *partsMeeting_, IdeenSeite);
}

}  // namespace tq
