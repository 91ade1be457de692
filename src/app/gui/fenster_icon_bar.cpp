#include <QFrame>
#include <QLabel>
#include <QMenuBar>

#include "app/gui/fenster.h"
#include "app/icon_bar_layout.h"
#include "platform/form_building.h"
#include "platform/hover_highlight.h"

namespace tq {

namespace {

constexpr QSize kToolPanelSize{44, 30};

QFrame* MakeToolPanel(QWidget* bar, const char* name) {
    QFrame* panel = MakePanel(bar, name);
    panel->resize(kToolPanelSize);
    panel->setAutoFillBackground(true);
    return panel;
}

QLabel* MakeToolImage(QFrame* panel, const char* name, const char* icon, const char* hint) {
    QLabel* image = MakeImage(panel, name, icon, hint, 20);
    image->setGeometry(0, 0, kToolPanelSize.width(), 22);
    panel->setToolTip(image->toolTip());
    return image;
}

}  // namespace

void TFenster::BuildIconBar() {
    IconLeiste = MakePanel(Client, "IconLeiste");
    SetBackground(IconLeiste, Qt::white);
    IconLeiste->setAutoFillBackground(false);

    PanelIconSpeichern = MakeToolPanel(IconLeiste, "PanelIconSpeichern");
    IconSpeichernKlein =
        MakeToolImage(PanelIconSpeichern, "IconSpeichernKlein", "save", "Speichern (F5)");
    PanelProgress = MakePanel(PanelIconSpeichern, "PanelProgress");
    PanelProgress->setAutoFillBackground(true);
    PanelIconNeu = MakeToolPanel(IconLeiste, "PanelIconNeu");
    IconNeuKlein = MakeToolImage(PanelIconNeu, "IconNeuKlein", "new_note", "neue Notiz (F2/F3)");
    PanelIconSchlagwort = MakeToolPanel(IconLeiste, "PanelIconSchlagwort");
    IconSchlagwortKlein =
        MakeToolImage(PanelIconSchlagwort, "IconSchlagwortKlein", "keyword", "Schlagwörter (F6)");
    PanelIconLink = MakeToolPanel(IconLeiste, "PanelIconLink");
    IconLinkKlein =
        MakeToolImage(PanelIconLink, "IconLinkKlein", "cross_reference", "Querverweis (F9)");
    PanelIconDateiverweis = MakeToolPanel(IconLeiste, "PanelIconDateiverweis");
    IconDateiVerweisKlein =
        MakeToolImage(PanelIconDateiverweis, "IconDateiVerweisKlein", "file_link", "Dateiverweise");

    // The footnote tool is drawn with text: a word with a raised number.
    PanelIconFussnote = MakeToolPanel(IconLeiste, "PanelIconFussnote");
    PanelIconFussnote->setToolTip(QStringLiteral("Fußnote"));
    LabelIconFussnoteKlein = MakeLabel(PanelIconFussnote, "LabelIconFussnoteKlein", "   AB");
    LabelIconFussnoteKlein->setGeometry(0, 4, 30, 18);
    TextIconFussnoteKlein = MakeLabel(PanelIconFussnote, "TextIconFussnoteKlein", " 1 ");
    TextIconFussnoteKlein->setGeometry(26, 0, 16, 12);
    QFont small = TextIconFussnoteKlein->font();
    small.setPointSize(7);
    TextIconFussnoteKlein->setFont(small);
    for (QLabel* label : {LabelIconFussnoteKlein, TextIconFussnoteKlein}) {
        label->setToolTip(PanelIconFussnote->toolTip());
        label->setCursor(Qt::PointingHandCursor);
    }

    PanelIconZitat = MakeToolPanel(IconLeiste, "PanelIconZitat");
    IconZitatKlein =
        MakeToolImage(PanelIconZitat, "IconZitatKlein", "bibliography", "Literaturanhang");
    PanelIconHilfe = MakeToolPanel(IconLeiste, "PanelIconHilfe");
    IconHilfeKlein = MakeToolImage(PanelIconHilfe, "IconHilfeKlein", "manual", "Handbuch");
    PanelIconEinstellungen = MakeToolPanel(IconLeiste, "PanelIconEinstellungen");
    IconEinstellungenKlein = MakeToolImage(PanelIconEinstellungen, "IconEinstellungenKlein",
                                           "settings", "Einstellungen");

    for (QWidget* tool :
         {static_cast<QWidget*>(IconSpeichernKlein), static_cast<QWidget*>(IconNeuKlein),
          static_cast<QWidget*>(IconSchlagwortKlein), static_cast<QWidget*>(IconLinkKlein),
          static_cast<QWidget*>(IconDateiVerweisKlein),
          static_cast<QWidget*>(LabelIconFussnoteKlein),
          static_cast<QWidget*>(TextIconFussnoteKlein), static_cast<QWidget*>(IconZitatKlein),
          static_cast<QWidget*>(IconHilfeKlein), static_cast<QWidget*>(IconEinstellungenKlein)}) {
        AddHoverHighlight(tool);
    }
    PanelIconSpeichern->move(kSavePanelStart);
    UpdateUnsavedChangesBar();
}

bool TFenster::SetIconBarPosition(std::string_view position) {
    PanelIconSpeichern->move(kSavePanelStart);
    const std::optional<IconBarLayout> layout = IconBarLayoutFor(position);
    if (!layout) {
        return true;
    }
    iconBar_ = *layout;
    MenuItemAbstandLinks->setVisible(layout->menuSpacerVisible);
    PanelIconSpeichern->move(layout->savePanel);
    QFrame* const tools[kIconBarTools] = {
        PanelIconNeu,      PanelIconSchlagwort, PanelIconLink,  PanelIconDateiverweis,
        PanelIconFussnote, PanelIconZitat,      PanelIconHilfe, PanelIconEinstellungen};
    for (int i = 0; i < kIconBarTools; ++i) {
        tools[i]->move(layout->tools[i]);
    }
    DockIconBar();
    state_.Settings.SetSetting("iconleiste", position);
    return true;
}

void TFenster::DockIconBar() {
    if (iconBar_.side == IconBarSide::kTop) {
        IconLeiste->setGeometry(iconBar_.leftSpacing, iconBar_.topSpacing, Client->width(),
                                iconBar_.thickness);
    } else {
        IconLeiste->setGeometry(iconBar_.leftSpacing, iconBar_.topSpacing, iconBar_.thickness,
                                Client->height());
    }
    // The bar stands above the page control, which reaches under it.
    IconLeiste->raise();
}

bool TFenster::UpdateUnsavedChangesBar() {
    const UnsavedChangesBarShape bar = UnsavedChangesBar(
        state_.ChangeCounter, state_.AutosaveThreshold, PanelIconSpeichern->width());
    PanelProgress->setGeometry(bar.geometry);
    SetBackground(PanelProgress, bar.blue ? QColor(0, 0, 255) : QColor(Qt::white));
    return true;
}

}  // namespace tq
