/*
 * Builds the citation-style page and adds it as a tab of Registerkarten. The page holds a bold
 * heading with a close image, a row of file tools (each an image beside its caption), and three
 * format boxes for author names, editor names and citation marks. Below them sit a bar of four
 * source-type tabs over an 11-by-5 table, a plain preview label, the long-citation check box, the
 * manuscript tools and a hidden progress bar. The widgets are kept in TFenster members; the order
 * of the addLayout and addWidget calls is their top-to-bottom order on the page.
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>

#include "app/gui/fenster.h"
#include "app/gui/form_building.h"

namespace tq {

namespace {

// One list fills both the author and the editor name-format boxes, so an item index stands for the
// same spelling in either box.
const QStringList kNamePatterns = {
    QStringLiteral("Kestrin, Harald A."), QStringLiteral("Kestrin, H. A."),
    QStringLiteral("Kestrin, H.A."),      QStringLiteral("Kestrin, HA"),
    QStringLiteral("Kestrin HA"),         QStringLiteral("Harald A. Kestrin"),
    QStringLiteral("H. A. Kestrin"),      QStringLiteral("H.A. Kestrin"),
    QStringLiteral("HA Kestrin"),         QStringLiteral("Kestrin Harald A"),
};

// An image that carries the click, with its caption beside it.
QBoxLayout* ToolWithCaption(QLabel* image, QLabel* caption) {
    auto* row = new QHBoxLayout;
    row->addWidget(image);
    row->addWidget(caption);
    // The 16-pixel gap after each caption keeps the next image and caption apart when several of
    // these rows share one line.
    row->addSpacing(16);
    return row;
}

}  // namespace

// Registerkarten receives the page before it is filled, and the stretch factor 1 given to the
// table further down makes the table the part that takes any extra height.
void TFenster::BuildStylePage() {
    StyleSeite = Named(new QWidget, "StyleSeite");
    Registerkarten->addTab(StyleSeite, QStringLiteral("Styles"));
    auto* page = new QVBoxLayout(StyleSeite);
    page->setContentsMargins(20, 16, 20, kPageBottomHidden);

    LabelNameRichtlinie = MakeLabel(StyleSeite, "LabelNameRichtlinie", "Zitierrichtlinie: ");
    QFont bold = LabelNameRichtlinie->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    LabelNameRichtlinie->setFont(bold);
    // The close image is built at size 18, while the tool images below use MakeImage's own
    // default.
    VorschlagFensterWeg3 = MakeImage(StyleSeite, "VorschlagFensterWeg3", "close", "", 18);
    auto* heading = MakeRow({LabelNameRichtlinie});
    heading->addWidget(VorschlagFensterWeg3);
    page->addLayout(heading);

    Image18 = MakeImage(StyleSeite, "Image18", "open");
    Image22 = MakeImage(StyleSeite, "Image22", "new");
    Image39 = MakeImage(StyleSeite, "Image39", "save");
    Image28 = MakeImage(StyleSeite, "Image28", "refresh");
    // Label83 reads "Exakt" but is the caption of the refresh image Image28; it is kept as a
    // member, whereas the other three captions in this row are locals.
    Label83 = MakeLabel(StyleSeite, "Label83", "Exakt");
    QLabel* openCaption = MakeLabel(StyleSeite, "LabelOeffnen", "Öffnen");
    QLabel* newCaption = MakeLabel(StyleSeite, "LabelNeu", "Neu");
    QLabel* saveCaption = MakeLabel(StyleSeite, "LabelSpeichern", "Speichern");
    auto* files = new QHBoxLayout;
    files->addLayout(ToolWithCaption(Image18, openCaption));
    files->addLayout(ToolWithCaption(Image22, newCaption));
    files->addLayout(ToolWithCaption(Image39, saveCaption));
    files->addLayout(ToolWithCaption(Image28, Label83));
    files->addStretch();
    page->addLayout(files);

    NamensFormat = Named(new QComboBox(StyleSeite), "NamensFormat");
    NamensFormat->addItems(kNamePatterns);
    Herausgeberformat = Named(new QComboBox(StyleSeite), "Herausgeberformat");
    Herausgeberformat->addItems(kNamePatterns);
    QuellenHinweisTyp = Named(new QComboBox(StyleSeite), "QuellenHinweisTyp");
    QuellenHinweisTyp->addItems({QStringLiteral("Kestrin 1970"), QStringLiteral("Kestrin (1970)"),
                                 QStringLiteral("(Kestrin 1970)"), QStringLiteral("[1]")});
    auto* formats = new QGridLayout;
    formats->addWidget(MakeLabel(StyleSeite, "", "Format der Autorennamen"), 0, 0);
    formats->addWidget(NamensFormat, 1, 0);
    formats->addWidget(MakeLabel(StyleSeite, "", "Format der Herausgebernamen"), 0, 1);
    formats->addWidget(Herausgeberformat, 1, 1);
    formats->addWidget(MakeLabel(StyleSeite, "", "Format der Quellenhinweise"), 0, 2);
    formats->addWidget(QuellenHinweisTyp, 1, 2);
    // Column 3 holds nothing and takes all spare width, so the three format boxes keep their
    // natural width at the left.
    formats->setColumnStretch(3, 1);
    page->addLayout(formats);

    page->addWidget(MakeLabel(StyleSeite, "", "Format des Anhangs"));
    RegisterPtyp = Named(new QTabWidget(StyleSeite), "RegisterPtyp");
    // Each pair is the object name of a tab page and its visible title; the pages themselves get
    // no content here.
    const char* const types[][2] = {{"SeiteBuch", "Buch"},
                                    {"SeiteArtikel", "Artikel"},
                                    {"SeiteKapitel", "Kapitel"},
                                    {"SeiteWebseite", "Webseite"}};
    for (const auto& type : types) {
        RegisterPtyp->addTab(Named(new QWidget, type[0]), QString::fromUtf8(type[1]));
    }
    // Fixed to the height of the tab bar alone, so the empty pages take no room and only the tabs
    // show.
    RegisterPtyp->setFixedHeight(RegisterPtyp->tabBar()->sizeHint().height());
    page->addWidget(RegisterPtyp);
    // Column 0 has a blank header and is 5 pixels wide; the four labelled columns are 80 pixels
    // each.
    Tabelle = Named(new QTableWidget(11, 5, StyleSeite), "Tabelle");
    Tabelle->setHorizontalHeaderLabels({QString(), QStringLiteral("Format"), QStringLiteral("Text"),
                                        QStringLiteral("Feld"), QStringLiteral("Text")});
    Tabelle->verticalHeader()->hide();
    Tabelle->setColumnWidth(0, 5);
    for (int column = 1; column <= 4; ++column) {
        Tabelle->setColumnWidth(column, 80);
    }
    page->addWidget(Tabelle, 1);
    page->addWidget(MakeLabel(StyleSeite, "", "(Schnellvorschau ohne Formatierung)"));
    LabelVorschau = MakeLabel(StyleSeite, "LabelVorschau", "");
    LabelVorschau->setWordWrap(true);
    page->addWidget(LabelVorschau);

    OptionLangesTMPZitat =
        MakeCheckBox(StyleSeite, "OptionLangesTMPZitat", "[=Autor (Jahr) Titelanfang=]");
    LabelOriginaldatei = MakeLabel(StyleSeite, "LabelOriginaldatei", "Manuskript");
    Image16 = MakeImage(StyleSeite, "Image16", "open");
    Label77 = MakeLabel(StyleSeite, "Label77", "Auswahl");
    Image17 = MakeImage(StyleSeite, "Image17", "bibliography");
    Label78 = MakeLabel(StyleSeite, "Label78", "Kompilieren");
    Image44 = MakeImage(StyleSeite, "Image44", "new_note");
    Label96 = MakeLabel(StyleSeite, "Label96", "Bearbeiten");
    page->addWidget(OptionLangesTMPZitat);
    page->addWidget(LabelOriginaldatei);
    auto* manuscript = new QHBoxLayout;
    manuscript->addLayout(ToolWithCaption(Image16, Label77));
    manuscript->addLayout(ToolWithCaption(Image17, Label78));
    manuscript->addLayout(ToolWithCaption(Image44, Label96));
    manuscript->addStretch();
    page->addLayout(manuscript);
    Fortschritt = Named(new QProgressBar(StyleSeite), "Fortschritt");
    // The bar is hidden when built; it keeps its place below the manuscript tools.
    Fortschritt->hide();
    page->addWidget(Fortschritt);

    // Fourteen widgets get the highlight: every tool image together with its caption, so pointing
    // at either one lights up. The close image in the heading is not in this list.
    for (QWidget* tool : std::initializer_list<QWidget*>{
             Image18, openCaption, Image22, newCaption, Image39, saveCaption, Image28, Label83,
             Image16, Label77, Image17, Label78, Image44, Label96}) {
        AddHoverHighlight(tool);
    }
}

}  // namespace tq
