/*
 * Builds the icon bar's tool panels: each is a small filled frame holding an icon, except the
 * footnote, which holds two text labels. Every click goes to its matching signal, and each tool
 * gets a hover highlight. Arrange stores the chosen layout and moves the panels. Dock later sizes
 * the bar from that stored layout and masks it to its children. Until Arrange runs, Dock works
 * from the default top layout the member starts with. The save panel carries a progress strip
 * whose size and colour ShowUnsavedChanges takes from UnsavedChangesBar.
 */
#include "app/gui/icon_bar.h"

#include <QLabel>

#include "platform/form_building.h"
#include "platform/hover_highlight.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// A tool ends where the pages begin below a bar on top (4 + 24 = 28), so it covers no tab.
constexpr QSize kToolPanelSize{44, 24};

// Every tool panel has the same fixed 44 by 24 size. It paints its own background, while the bar
// itself is set not to paint one in the constructor, so only the tools show a filled area.
QFrame* MakeToolPanel(QWidget* bar, const char* name) {
    QFrame* panel = MakePanel(bar, name);
    panel->resize(kToolPanelSize);
    panel->setAutoFillBackground(true);
    return panel;
}

// The image spans the panel's full 44 pixel width but only 22 of its 24 rows, with the icon drawn
// at size 20. The panel copies the image's hint so the tooltip also appears over the two rows
// below the image.
QLabel* MakeToolImage(QFrame* panel, const char* name, const char* icon, const char* hint) {
    QLabel* image = MakeImage(panel, name, icon, hint, 20);
    image->setGeometry(0, 0, kToolPanelSize.width(), 22);
    panel->setToolTip(image->toolTip());
    return image;
}

}  // namespace

IconBar::IconBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("IconLeiste"));
    SetBackground(this, Qt::white);
    setAutoFillBackground(false);

    // Only the labels inside the panels get clicks (see the table below); the panels themselves
    // are only placed and coloured.
    PanelIconSpeichern = MakeToolPanel(this, "PanelIconSpeichern");
    QLabel* IconSpeichernKlein =
        MakeToolImage(PanelIconSpeichern, "IconSpeichernKlein", "save", "Speichern (F5)");
    // The progress strip is a child of the save panel, not of the bar, so it moves with the save
    // icon and is clipped to it. Its geometry and colour are set only by ShowUnsavedChanges.
    PanelProgress = MakePanel(PanelIconSpeichern, "PanelProgress");
    PanelProgress->setAutoFillBackground(true);
    QFrame* PanelIconNeu = MakeToolPanel(this, "PanelIconNeu");
    QLabel* IconNeuKlein =
        MakeToolImage(PanelIconNeu, "IconNeuKlein", "new_note", "neue Notiz (F2/F3)");
    QFrame* PanelIconSchlagwort = MakeToolPanel(this, "PanelIconSchlagwort");
    QLabel* IconSchlagwortKlein =
        MakeToolImage(PanelIconSchlagwort, "IconSchlagwortKlein", "keyword", "Schlagwörter (F6)");
    QFrame* PanelIconLink = MakeToolPanel(this, "PanelIconLink");
    QLabel* IconLinkKlein =
        MakeToolImage(PanelIconLink, "IconLinkKlein", "cross_reference", "Querverweis (F9)");
    QFrame* PanelIconDateiverweis = MakeToolPanel(this, "PanelIconDateiverweis");
    QLabel* IconDateiVerweisKlein =
        MakeToolImage(PanelIconDateiverweis, "IconDateiVerweisKlein", "file_link", "Dateiverweise");

    // The footnote tool is drawn with text: a word with a raised number.
    QFrame* PanelIconFussnote = MakeToolPanel(this, "PanelIconFussnote");
    PanelIconFussnote->setToolTip(QStringLiteral("Fußnote"));
    QLabel* LabelIconFussnoteKlein =
        MakeLabel(PanelIconFussnote, "LabelIconFussnoteKlein", "   AB");
    // The word sits 4 pixels down, from x 0 to 30, and the number covers x 26 to 42 from the top.
    // The number therefore stands raised and overlaps the word by 4 pixels, like a footnote mark.
    LabelIconFussnoteKlein->setGeometry(0, 4, 30, 18);
    QLabel* TextIconFussnoteKlein = MakeLabel(PanelIconFussnote, "TextIconFussnoteKlein", " 1 ");
    TextIconFussnoteKlein->setGeometry(26, 0, 16, 12);
    QFont small = TextIconFussnoteKlein->font();
    small.setPointSize(7);
    TextIconFussnoteKlein->setFont(small);
    // The two labels cover the panel, so each needs its own tooltip and hand cursor for the hint
    // and pointer to show anywhere on the tool.
    for (QLabel* label : {LabelIconFussnoteKlein, TextIconFussnoteKlein}) {
        label->setToolTip(PanelIconFussnote->toolTip());
        label->setCursor(Qt::PointingHandCursor);
    }

    QFrame* PanelIconZitat = MakeToolPanel(this, "PanelIconZitat");
    QLabel* IconZitatKlein =
        MakeToolImage(PanelIconZitat, "IconZitatKlein", "bibliography", "Literaturanhang");
    QFrame* PanelIconHilfe = MakeToolPanel(this, "PanelIconHilfe");
    QLabel* IconHilfeKlein = MakeToolImage(PanelIconHilfe, "IconHilfeKlein", "manual", "Handbuch");
    QFrame* PanelIconEinstellungen = MakeToolPanel(this, "PanelIconEinstellungen");
    QLabel* IconEinstellungenKlein = MakeToolImage(PanelIconEinstellungen, "IconEinstellungenKlein",
                                                   "settings", "Einstellungen");

    // Each clickable label is paired with the signal it emits. The footnote appears twice so that
    // a click on either of its labels reports a footnote.
    const std::pair<QLabel*, void (IconBar::*)()> clicks[] = {
        {IconSpeichernKlein, &IconBar::SaveClicked},
        {IconNeuKlein, &IconBar::NewNoteClicked},
        {IconSchlagwortKlein, &IconBar::KeywordClicked},
        {IconLinkKlein, &IconBar::CrossReferenceClicked},
        {IconDateiVerweisKlein, &IconBar::FileLinkClicked},
        {LabelIconFussnoteKlein, &IconBar::FootnoteClicked},
        {TextIconFussnoteKlein, &IconBar::FootnoteClicked},
        {IconZitatKlein, &IconBar::BibliographyClicked},
        {IconHilfeKlein, &IconBar::ManualClicked},
        {IconEinstellungenKlein, &IconBar::SettingsClicked},
    };
    for (const auto& [tool, signal] : clicks) {
        AddHoverHighlight(tool);
        // The member-function pointer is captured by value, so each connection emits its own
        // signal through this->*signal after the loop has moved on.
        OnClick(tool, [this, signal] { Q_EMIT(this->*signal)(); });
    }

    // The order here must match the indexes of layout.tools used in Arrange. The save panel is not
    // in this array and is placed on its own.
    tools_ = {PanelIconNeu,      PanelIconSchlagwort, PanelIconLink,  PanelIconDateiverweis,
              PanelIconFussnote, PanelIconZitat,      PanelIconHilfe, PanelIconEinstellungen};
    PanelIconSpeichern->move(kSavePanelStart);
    // Nothing is unsaved before the window says otherwise.
    ShowUnsavedChanges(0, 1);
}

// Stores the layout so Dock can later read its side, spacing and thickness. It moves the save
// panel and each of the kIconBarTools panels; tools_[i] takes layout.tools[i].
void IconBar::Arrange(const IconBarLayout& layout) {
    layout_ = layout;
    PanelIconSpeichern->move(layout.savePanel);
    for (int i = 0; i < kIconBarTools; ++i) {
        tools_[i]->move(layout.tools[i]);
    }
}

// Uses the same start position as the constructor. layout_ is untouched, so the next Arrange puts
// the save panel back at layout.savePanel.
void IconBar::ResetSaveIcon() {
    PanelIconSpeichern->move(kSavePanelStart);
}

// The bar spans the client area's full width on top, or its full height on the left, and is
// layout_.thickness thick the other way. For example, an 800 by 600 client area with zero spacing
// and a thickness of 28 gives a top bar of 800 by 28 at (0, 0), or a left bar of 28 by 600.
void IconBar::Dock(QSize clientArea) {
    if (layout_.side == IconBarSide::kTop) {
        setGeometry(layout_.leftSpacing, layout_.topSpacing, clientArea.width(), layout_.thickness);
    } else {
        setGeometry(layout_.leftSpacing, layout_.topSpacing, layout_.thickness,
                    clientArea.height());
    }
    // The bar is wider and taller than its tools; where it is empty, clicks reach the pages.
    setMask(childrenRegion());
    // Raising keeps the bar stacked above its siblings, so it stays visible over whatever reaches
    // under it.
    raise();
}

// UnsavedChangesBar derives the strip's geometry and its blue or white colour from the change
// count, the threshold and the save panel's current width.
void IconBar::ShowUnsavedChanges(int changeCounter, int autosaveThreshold) {
    const UnsavedChangesBarShape bar =
        UnsavedChangesBar(changeCounter, autosaveThreshold, PanelIconSpeichern->width());
    PanelProgress->setGeometry(bar.geometry);
    SetBackground(PanelProgress, bar.blue ? QColor(0, 0, 255) : QColor(Qt::white));
}

}  // namespace tq
