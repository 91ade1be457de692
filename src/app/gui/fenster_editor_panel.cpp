#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include "platform/rich_text_memo.h"

#include "app/gui/fenster.h"
#include "platform/form_building.h"

namespace tq {

namespace {

QTreeWidget* MakeLinkTree(QWidget* parent, const char* name) {
    auto* tree = Named(new QTreeWidget(parent), name);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setItemsExpandable(false);
    // The nodes are links: blue, underlined, and marked under the mouse.
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, kLinkColour);
    tree->setPalette(palette);
    QFont font = tree->font();
    font.setUnderline(true);
    tree->setFont(font);
    tree->setMouseTracking(true);
    tree->viewport()->setCursor(Qt::PointingHandCursor);
    return tree;
}

// A line that the links panel is resized by.
QFrame* MakeBevel(QWidget* parent, const char* name) {
    QFrame* bevel = MakePanel(parent, name);
    bevel->setFrameShape(QFrame::HLine);
    bevel->hide();
    return bevel;
}

}  // namespace

QFrame* TFenster::BuildEditorPanel() {
    QFrame* panel = MakePanel(IdeenSeite, "PanelFeldInhalt");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PanelFeldinhaltIcons = MakePanel(panel, "PanelFeldinhaltIcons");
    ButtonFett = MakeButton(PanelFeldinhaltIcons, "ButtonFett", "f", "fetter Text");
    ButtonKursiv = MakeButton(PanelFeldinhaltIcons, "ButtonKursiv", "k", "kursiver Text");
    ButtonUeberschrift = MakeButton(PanelFeldinhaltIcons, "ButtonUeberschrift", "H", "Überschrift");
    for (QPushButton* button : {ButtonFett, ButtonKursiv, ButtonUeberschrift}) {
        button->setFixedSize(26, 24);
    }
    ButtonSpiegelstrich =
        MakeImage(PanelFeldinhaltIcons, "ButtonSpiegelstrich", "bullet_list", "Liste");
    IconRefresh = MakeImage(PanelFeldinhaltIcons, "IconRefresh", "refresh",
                            "Formatierung des Textes aktualisieren");
    IconUndo = MakeImage(PanelFeldinhaltIcons, "IconUndo", "undo",
                         "Änderung in den Anmerkungen rückgängig machen");
    IconUndo->hide();
    IconLock = MakeImage(PanelFeldinhaltIcons, "IconLock", "lock", "Schreibschutz");
    IconLock->hide();
    ImagePin =
        MakeImage(PanelFeldinhaltIcons, "ImagePin", "pin_empty", "Datensatz in der Liste anpinnen");
    ImageStern = MakeImage(PanelFeldinhaltIcons, "ImageStern", "star_empty",
                           "Datensatz in der Liste markieren");
    Image1 = MakeImage(PanelFeldinhaltIcons, "Image1", "delete", "Notiz löschen");
    // Cuts and copies for the keys; never shown.
    ButtonCutCopy = MakeButton(PanelFeldinhaltIcons, "ButtonCutCopy", "copy and cut");
    ButtonCutCopy->hide();
    auto* icons = new QHBoxLayout(PanelFeldinhaltIcons);
    icons->setContentsMargins(8, 4, 8, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonFett, ButtonKursiv, ButtonUeberschrift,
                                                      ButtonSpiegelstrich}) {
        icons->addWidget(w);
    }
    icons->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{IconRefresh, IconUndo, IconLock, ImagePin,
                                                      ImageStern, Image1, ButtonCutCopy}) {
        icons->addWidget(w);
    }
    column->addWidget(PanelFeldinhaltIcons);

    PanelTitel = MakePanel(panel, "PanelTitel");
    LabelTitel = Named(new QLineEdit(PanelTitel), "LabelTitel");
    LabelTitel->setFrame(false);
    QFont heading = LabelTitel->font();
    heading.setBold(true);
    heading.setPointSize(15);
    LabelTitel->setFont(heading);
    Image3 = MakeImage(PanelTitel, "Image3", "reference_card");
    Image3->hide();
    auto* title = new QHBoxLayout(PanelTitel);
    title->setContentsMargins(8, 2, 8, 2);
    title->addWidget(LabelTitel, 1);
    title->addWidget(Image3);
    column->addWidget(PanelTitel);

    PanelErstelltAm = MakePanel(panel, "PanelErstelltAm");
    LabelGeaendertAm = MakeLabel(PanelErstelltAm, "LabelGeaendertAm", "");
    LabelGeaendertAm->setToolTip(QStringLiteral("Datum der letzten Bearbeitung"));
    IconErstelldatum =
        MakeImage(PanelErstelltAm, "IconErstelldatum", "created_date", "Erstelldatum", 16);
    LabelErstelltAm = MakeLabel(PanelErstelltAm, "LabelErstelltAm", "");
    LabelErstelltAm->setToolTip(QStringLiteral("Erstelldatum"));
    auto* dates = new QHBoxLayout(PanelErstelltAm);
    dates->setContentsMargins(8, 0, 8, 0);
    dates->addWidget(LabelGeaendertAm);
    dates->addStretch();
    dates->addWidget(IconErstelldatum);
    dates->addWidget(LabelErstelltAm);
    column->addWidget(PanelErstelltAm);

    PanelEditor = MakePanel(panel, "PanelEditor");
    Feldinhalt = Named(new RichTextMemo(PanelEditor), "Feldinhalt");
    // Nothing is shown yet, so nothing may be typed.
    Feldinhalt->SetReadOnlyReason(ReadOnlyReason::kNoCurrentRecord, true);
    Feldinhalt->setAcceptRichText(false);
    Feldinhalt->setFrameShape(QFrame::NoFrame);
    Feldinhalt->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* editor = new QVBoxLayout(PanelEditor);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(Feldinhalt);
    column->addWidget(PanelEditor, 1);

    PanelVergebeneKeywords = MakeLabel(panel, "PanelVergebeneKeywords", "");
    PanelVergebeneKeywords->setToolTip(QStringLiteral("vergebene Schlagwörter"));
    PanelVergebeneKeywords->hide();
    column->addWidget(PanelVergebeneKeywords);

    IconResizeVerweise = MakeBevel(panel, "IconResizeVerweise");
    column->addWidget(IconResizeVerweise);

    PanelUnterDemText = MakePanel(panel, "PanelUnterDemText");
    LabelVerweise = MakeLabel(PanelUnterDemText, "LabelVerweise", "Verweise auf diese Notiz:");
    PanelVerweiseAufDieseSeite = MakePanel(PanelUnterDemText, "PanelVerweiseAufDieseSeite");
    BaumVerweise = MakeLinkTree(PanelVerweiseAufDieseSeite, "BaumVerweise");
    BaumVerweise2 = MakeLinkTree(PanelVerweiseAufDieseSeite, "BaumVerweise2");
    BaumVerweise3 = MakeLinkTree(PanelVerweiseAufDieseSeite, "BaumVerweise3");
    auto* trees = new QHBoxLayout(PanelVerweiseAufDieseSeite);
    trees->setContentsMargins(0, 0, 0, 0);
    for (QTreeWidget* tree : {BaumVerweise, BaumVerweise2, BaumVerweise3}) {
        trees->addWidget(tree);
    }
    auto* links = new QVBoxLayout(PanelUnterDemText);
    links->setContentsMargins(8, 0, 0, 0);
    links->addWidget(LabelVerweise);
    links->addWidget(PanelVerweiseAufDieseSeite, 1);
    // Without links the panel is a hairline; the refresh sizes it for the links it lists.
    PanelUnterDemText->setFixedHeight(1);
    LabelVerweise->hide();
    column->addWidget(PanelUnterDemText);

    IconResizeVerweise1 = MakeBevel(panel, "IconResizeVerweise1");
    column->addWidget(IconResizeVerweise1);

    // The citation panel floats over the top of the editor in the reference view.
    PanelVollzitat2 = MakePanel(panel, "PanelVollzitat2");
    LabelVollzitat = MakeLabel(PanelVollzitat2, "LabelVollzitat", "");
    LabelVollzitat->setWordWrap(true);
    IconPictureZitat = MakeImage(PanelVollzitat2, "IconPictureZitat", "copy_citation",
                                 "Quellenhinweis in die Zwischenablage kopieren");
    auto* citation = new QHBoxLayout(PanelVollzitat2);
    citation->addWidget(LabelVollzitat, 1);
    citation->addWidget(IconPictureZitat, 0, Qt::AlignTop);
    PanelVollzitat2->resize(PanelVollzitat2->width(), 110);
    PanelVollzitat2->hide();
    return panel;
}

}  // namespace tq
