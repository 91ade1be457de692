#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "app/gui/fenster.h"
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
    left->setContentsMargins(0, 0, 0, searchPagesBottomSpacing_);
    RegisterSuche = Named(new QTabWidget(PanelIdeenLinks), "RegisterSuche");
    SeiteVolltextsuche = new SearchTab(state_, seams_, *this);
    SeiteGliederung = new OutlineTab;
    RegisterSuche->addTab(SeiteVolltextsuche, QStringLiteral("Volltextsuche"));
    RegisterSuche->addTab(SeiteGliederung, QStringLiteral("Gliederung"));
    left->addWidget(RegisterSuche);

    PanelSizer = MakePanel(IdeenSeite, "PanelSizer");
    PanelSizer->setFixedWidth(6);
    PanelSizer->setCursor(Qt::SplitHCursor);

    PanelFeldInhalt = new NoteEditorPanel(state_, seams_, *this, IdeenSeite);

    auto* page = new QHBoxLayout(IdeenSeite);
    page->setContentsMargins(1, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(PanelIdeenLinks, 0, Qt::AlignTop);
    page->addWidget(PanelSizer);
    page->addWidget(PanelFeldInhalt, 1);
    BuildKeywordPicker();
}

void TFenster::BuildKeywordPicker() {
    PanelAddKeyword = MakePanel(IdeenSeite, "PanelAddKeyword");
    PanelAddKeyword->setFrameShape(QFrame::StyledPanel);
    PanelAddKeyword->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(PanelAddKeyword);
    Label5 = MakeLabel(PanelAddKeyword, "Label5", "Schlagwörter (F6)");
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    AddKeywordsWeg = MakeImage(PanelAddKeyword, "AddKeywordsWeg", "close", "", 16);
    column->addLayout(MakeRow({Label5, AddKeywordsWeg}));
    frag = Named(new QLineEdit(PanelAddKeyword), "frag");
    Alles1 = MakeImage(PanelAddKeyword, "Alles1", "close", "Suche löschen (alle anzeigen)", 16);
    column->addLayout(MakeRow({frag, Alles1}));
    ListeSchlagwoerter = Named(new QListWidget(PanelAddKeyword), "ListeSchlagwoerter");
    ListeSchlagwoerter->setSortingEnabled(true);
    column->addWidget(ListeSchlagwoerter, 1);
    Image6 = MakeImage(PanelAddKeyword, "Image6", "new", "neues Schlagwort definieren");
    Image8 = MakeImage(PanelAddKeyword, "Image8", "delete", "Schlagwort entfernen");
    Button2 = MakeButton(PanelAddKeyword, "Button2", "OK");
    column->addLayout(MakeRow({Image6, Image8, Button2}));
    PanelAddKeyword->resize(260, 420);
    PanelAddKeyword->hide();
}

}  // namespace tq
