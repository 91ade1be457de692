#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "notes/gui/outline_tab.h"
#include "platform/form_building.h"
#include "platform/hover_highlight.h"
#include "platform/string_grid.h"

namespace tq {

void TFenster::BuildMainPage() {
    IdeenSeite = Named(new QWidget, "IdeenSeite");
    Registerkarten->addTab(IdeenSeite, QStringLiteral("Hauptfenster"));

    PanelIdeenLinks = MakePanel(IdeenSeite, "PanelIdeenLinks");
    auto* left = new QVBoxLayout(PanelIdeenLinks);
    left->setContentsMargins(0, 0, 0, searchPagesBottomSpacing_);
    RegisterSuche = Named(new QTabWidget(PanelIdeenLinks), "RegisterSuche");
    SeiteVolltextsuche = BuildSearchTab();
    SeiteGliederung = new OutlineTab;
    RegisterSuche->addTab(SeiteVolltextsuche, QStringLiteral("Volltextsuche"));
    RegisterSuche->addTab(SeiteGliederung, QStringLiteral("Gliederung"));
    left->addWidget(RegisterSuche);

    PanelSizer = MakePanel(IdeenSeite, "PanelSizer");
    PanelSizer->setFixedWidth(6);
    PanelSizer->setCursor(Qt::SplitHCursor);

    PanelFeldInhalt = BuildEditorPanel();

    auto* page = new QHBoxLayout(IdeenSeite);
    page->setContentsMargins(1, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(PanelIdeenLinks, 0, Qt::AlignTop);
    page->addWidget(PanelSizer);
    page->addWidget(PanelFeldInhalt, 1);
    BuildKeywordPicker();
}

QWidget* TFenster::BuildSearchTab() {
    auto* tab = Named(new QWidget, "SeiteVolltextsuche");
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 0);

    QLabel* searchCaption = MakeLabel(tab, "LabelSuchen", "suchen:");
    Image5 = MakeImage(tab, "Image5", "keyword_combine");
    SuchEingabe = Named(new QLineEdit(tab), "SuchEingabe");
    Alles = MakeImage(tab, "Alles", "close", "Suche löschen (alle anzeigen)", 16);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchCaption);
    searchRow->addWidget(Image5);
    searchRow->addWidget(SuchEingabe, 1);
    searchRow->addWidget(Alles);
    column->addLayout(searchRow);

    PanelKombinierterSchlagwoerter = MakePanel(tab, "PanelKombinierterSchlagwoerter");
    auto* combined = new QVBoxLayout(PanelKombinierterSchlagwoerter);
    combined->setContentsMargins(0, 0, 0, 0);
    ListeKombinierterSchlagwoerter =
        Named(new QListWidget(PanelKombinierterSchlagwoerter), "ListeKombinierterSchlagwoerter");
    combined->addWidget(ListeKombinierterSchlagwoerter);
    PanelKombinierterSchlagwoerter->hide();
    column->addWidget(PanelKombinierterSchlagwoerter);

    LabelTrefferzahl = MakeLabel(tab, "LabelTrefferzahl", "");
    column->addWidget(LabelTrefferzahl);

    Liste = Named(new StringGrid(5, tab), "Liste");
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setFrameShape(QFrame::NoFrame);
    column->addWidget(Liste);

    OptionListeDetails = MakeCheckBox(tab, "OptionListeDetails", "Details");
    OptionNurMarkierteZeigen = MakeCheckBox(tab, "OptionNurMarkierteZeigen", "nur *");
    OptionAlphaSortIdee = MakeCheckBox(tab, "OptionAlphaSortIdee", "A-Z");
    IconDateiVerweisKlein1 =
        MakeImage(tab, "IconDateiVerweisKlein1", "list_top", "Anfang der Liste");
    IconDateiVerweisKlein2 =
        MakeImage(tab, "IconDateiVerweisKlein2", "list_up", "Liste zurückscrollen");
    IconDateiVerweisKlein3 =
        MakeImage(tab, "IconDateiVerweisKlein3", "list_down", "Liste weiterscrollen");
    auto* options = new QHBoxLayout;
    options->addWidget(OptionListeDetails);
    options->addWidget(OptionNurMarkierteZeigen);
    options->addWidget(OptionAlphaSortIdee);
    options->addStretch();
    for (QLabel* scroll :
         {IconDateiVerweisKlein1, IconDateiVerweisKlein2, IconDateiVerweisKlein3}) {
        QFrame* holder = MakePanel(tab, "");
        auto* inner = new QHBoxLayout(holder);
        inner->setContentsMargins(2, 2, 2, 2);
        scroll->setParent(holder);
        inner->addWidget(scroll);
        options->addWidget(holder);
        AddHoverHighlight(scroll);
    }
    column->addLayout(options);
    column->addStretch();
    return tab;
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
