/*
 * Builds the citation style page and wires its controls to the page's handlers. The constructor
 * lays out the heading, the file tools, the name-format combo boxes, the option controls, the
 * template tabs and grid, the preview and the manuscript tools. It then builds the grid's two
 * popup menus. Only after that does it connect the controls, because ConnectControls walks the
 * menus' actions and finds the tool labels by object name. Edits made in the controls are written
 * into state_.StyleTable and set state_.StyleModified, except while filling_ marks the page as
 * filling its own controls.
 */
#include "references/gui/style_page.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>

#include "base/run_handler.h"
#include "platform/form_building.h"
#include "platform/hover_highlight.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// One list fills both the author and the editor combo boxes, so both offer the same choices. The
// text the user chooses, or types, is itself stored as the option, not its position in the list.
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
    // The 16-pixel gap keeps this image and caption pair apart from the next tool in the same row.
    row->addSpacing(16);
    return row;
}

}  // namespace

// Every tool image and caption gets its object name here. ConnectControls and
// ConnectManuscriptControls later look these names up with findChild, so renaming for example
// "Image18" here silently cuts its click handler.
StylePage::StylePage(ProgramState& state, Seams& seams, QWidget* parent)
    : QWidget(parent), state_(state), seams_(seams) {
    // The header states that the window places this page under this object name.
    setObjectName(QStringLiteral("StyleSeite"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 16, 20, kPageBottomHidden);

    LabelNameRichtlinie = MakeLabel(this, "LabelNameRichtlinie", "Zitierrichtlinie: ");
    QFont bold = LabelNameRichtlinie->font();
    bold.setBold(true);
    // The heading is bold and two points larger than the label's default font.
    bold.setPointSize(bold.pointSize() + 2);
    LabelNameRichtlinie->setFont(bold);
    QLabel* close = MakeImage(this, "VorschlagFensterWeg3", "close", "", 18);
    // The close image only emits CloseRequested; the page does not hide itself.
    OnClick(close, Handled(seams_, [this] { Q_EMIT CloseRequested(); }));
    auto* heading = MakeRow({LabelNameRichtlinie});
    heading->addWidget(close);
    page->addLayout(heading);

    QLabel* open = MakeImage(this, "Image18", "open");
    QLabel* create = MakeImage(this, "Image22", "new");
    QLabel* save = MakeImage(this, "Image39", "save");
    QLabel* refresh = MakeImage(this, "Image28", "refresh");
    // This caption and the refresh image both run ButtonAusgabeClick, the exact preview, as mapped
    // in ConnectControls.
    QLabel* refreshCaption = MakeLabel(this, "Label83", "Exakt");
    QLabel* openCaption = MakeLabel(this, "LabelOeffnen", "Öffnen");
    QLabel* newCaption = MakeLabel(this, "LabelNeu", "Neu");
    QLabel* saveCaption = MakeLabel(this, "LabelSpeichern", "Speichern");
    auto* files = new QHBoxLayout;
    files->addLayout(ToolWithCaption(open, openCaption));
    files->addLayout(ToolWithCaption(create, newCaption));
    files->addLayout(ToolWithCaption(save, saveCaption));
    files->addLayout(ToolWithCaption(refresh, refreshCaption));
    files->addStretch();
    page->addLayout(files);

    NamensFormat = Named(new QComboBox(this), "NamensFormat");
    NamensFormat->addItems(kNamePatterns);
    Herausgeberformat = Named(new QComboBox(this), "Herausgeberformat");
    Herausgeberformat->addItems(kNamePatterns);
    QuellenHinweisTyp = Named(new QComboBox(this), "QuellenHinweisTyp");
    // Four sample forms of citation mark. As with the name formats, the chosen text is what goes
    // into the style's option.
    QuellenHinweisTyp->addItems({QStringLiteral("Kestrin 1970"), QStringLiteral("Kestrin (1970)"),
                                 QStringLiteral("(Kestrin 1970)"), QStringLiteral("[1]")});
    auto* formats = new QGridLayout;
    formats->addWidget(MakeLabel(this, "", "Format der Autorennamen"), 0, 0);
    formats->addWidget(NamensFormat, 1, 0);
    formats->addWidget(MakeLabel(this, "", "Format der Herausgebernamen"), 0, 1);
    formats->addWidget(Herausgeberformat, 1, 1);
    formats->addWidget(MakeLabel(this, "", "Format der Quellenhinweise"), 0, 2);
    formats->addWidget(QuellenHinweisTyp, 1, 2);
    // Stretching the empty fourth column keeps the three format columns packed to the left.
    formats->setColumnStretch(3, 1);
    page->addLayout(formats);
    // The option controls are created and laid out here, so their row sits between the format
    // combo boxes and the appendix tabs; the order of these calls sets the page's vertical order.
    BuildOptionControls(page);

    page->addWidget(MakeLabel(this, "", "Format des Anhangs"));
    RegisterPtyp = Named(new QTabWidget(this), "RegisterPtyp");
    // Tab order matters. ShowTemplatePage gets the tab index plus one, and ShownTemplate returns
    // it, so tab 0 "Buch" is template page 1 and "Webseite" is page 4.
    const char* const types[][2] = {{"SeiteBuch", "Buch"},
                                    {"SeiteArtikel", "Artikel"},
                                    {"SeiteKapitel", "Kapitel"},
                                    {"SeiteWebseite", "Webseite"}};
    for (const auto& type : types) {
        RegisterPtyp->addTab(Named(new QWidget, type[0]), QString::fromUtf8(type[1]));
    }
    // The tab pages are empty widgets, so only the tab bar is kept visible. The grid below shows
    // the chosen template.
    RegisterPtyp->setFixedHeight(RegisterPtyp->tabBar()->sizeHint().height());
    page->addWidget(RegisterPtyp);
    // Rows 1 to 10 of a template; the header is the title row.
    Tabelle = Named(new QTableWidget(kStyleRows, kStyleColumns + 1, this), "Tabelle");
    // Five header labels: an empty one for the narrow frame column 0, then the four template
    // columns.
    Tabelle->setHorizontalHeaderLabels({QString(), QStringLiteral("Format"), QStringLiteral("Text"),
                                        QStringLiteral("Feld"), QStringLiteral("Text")});
    Tabelle->verticalHeader()->hide();
    // Column 0 is a fixed five pixels wide, so the user cannot resize the frame column.
    Tabelle->setColumnWidth(0, 5);
    Tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    for (int row = 0; row < kStyleRows; ++row) {
        auto* fixed = new QTableWidgetItem;
        // Frame items carry only ItemIsEnabled, so they can be neither selected nor edited.
        fixed->setFlags(Qt::ItemIsEnabled);
        Tabelle->setItem(row, 0, fixed);
    }
    for (int column = 1; column <= 4; ++column) {
        Tabelle->setColumnWidth(column, 80);
    }
    // A stretch factor of 1 gives the grid all spare vertical space on the page.
    page->addWidget(Tabelle, 1);
    page->addWidget(MakeLabel(this, "", "(Schnellvorschau ohne Formatierung)"));
    LabelVorschau = MakeLabel(this, "LabelVorschau", "");
    // Word wrap lets the one-line sample that StyleSeiteShow puts here grow downwards instead of
    // widening the page.
    LabelVorschau->setWordWrap(true);
    page->addWidget(LabelVorschau);

    OptionLangesTMPZitat =
        MakeCheckBox(this, "OptionLangesTMPZitat", "[=Autor (Jahr) Titelanfang=]");
    LabelOriginaldatei = MakeLabel(this, "LabelOriginaldatei", "Manuskript");
    QLabel* choose = MakeImage(this, "Image16", "open");
    QLabel* chooseCaption = MakeLabel(this, "Label77", "Auswahl");
    QLabel* compile = MakeImage(this, "Image17", "bibliography");
    QLabel* compileCaption = MakeLabel(this, "Label78", "Kompilieren");
    QLabel* edit = MakeImage(this, "Image44", "new_note");
    QLabel* editCaption = MakeLabel(this, "Label96", "Bearbeiten");
    page->addWidget(OptionLangesTMPZitat);
    page->addWidget(LabelOriginaldatei);
    auto* manuscript = new QHBoxLayout;
    manuscript->addLayout(ToolWithCaption(choose, chooseCaption));
    manuscript->addLayout(ToolWithCaption(compile, compileCaption));
    manuscript->addLayout(ToolWithCaption(edit, editCaption));
    manuscript->addStretch();
    page->addLayout(manuscript);
    Fortschritt = Named(new QProgressBar(this), "Fortschritt");
    // The bar stays hidden until a compile runs; ProgressShown shows it and hides it again.
    Fortschritt->hide();
    page->addWidget(Fortschritt);

    // Both the image and the caption of each of the seven tools get the hover highlight, since
    // either one takes the click.
    for (QWidget* tool : std::initializer_list<QWidget*>{
             open, openCaption, create, newCaption, save, saveCaption, refresh, refreshCaption,
             choose, chooseCaption, compile, compileCaption, edit, editCaption}) {
        AddHoverHighlight(tool);
    }
    // The menus must exist before ConnectControls, which connects each of their actions.
    BuildTableMenus();
    ConnectControls();
}

StylePage::~StylePage() {
    // This runs before QWidget's destructor deletes the child widgets, so the controls still exist
    // at this point.
    StopHandlingControls(this);
}

bool StylePage::LongCitationMark() const {
    return OptionLangesTMPZitat->isChecked();
}

void StylePage::SetLongCitationMark(bool on) {
    // setChecked emits toggled when the state actually changes, so this also updates
    // state_.LongCitationMarkFlag through OptionLangesTMPZitatChange.
    OptionLangesTMPZitat->setChecked(on);
}

void StylePage::ShowManuscriptFile(const QString& fileName) {
    // Callers pass the file name only. Button27Click strips the folder with QFileInfo::fileName.
    LabelOriginaldatei->setText(QStringLiteral("Manuskript: ") + fileName);
}

void StylePage::ConnectControls() {
    connect(RegisterPtyp, &QTabWidget::currentChanged, this,
            Handled(seams_, [this](int index) { ShowTemplatePage(index + 1); }));
    // A click in the field or format column opens that column's menu at the mouse pointer; clicks
    // in other columns do nothing.
    connect(Tabelle, &QTableWidget::cellClicked, this, Handled(seams_, [this] { TabelleClick(); }));
    // Every key typed in the grid counts as an edit, an arrow key as well; a cell typed into
    // through its editor is taken once the editor closes. The Enter that confirmed the name of a
    // style just saved is released here too, and must not mark it as changed again.
    OnTypedKeyUp(Tabelle, Handled(seams_, [this](int) { RichtLinieInternSpeichernClick(); }));
    // itemChanged also fires when SetGridCell writes a cell, for example while ShowTemplatePage
    // fills the grid. The filling_ check keeps that from copying the grid back and setting
    // StyleModified.
    connect(Tabelle, &QTableWidget::itemChanged, this, Handled(seams_, [this] {
                if (!filling_) {
                    RichtLinieInternSpeichernClick();
                }
            }));
    for (QAction* field : MenuFelder->actions()) {
        // "Leerzeile einfügen" inserts an empty row instead of writing its own text into a cell,
        // so it skips the generic handler below.
        if (field->objectName() == QStringLiteral("EditorLeerzeile")) {
            connect(field, &QAction::triggered, this,
                    Handled(seams_, [this] { EditorLeerzeileClick(); }));
            continue;
        }
        const QString text =
            field->objectName() == QStringLiteral("FeldLeer") ? QString() : field->text();
        connect(field, &QAction::triggered, this,
                Handled(seams_, [this, text] { SetCurrentFieldCell(kTemplateField, text); }));
    }
    for (QAction* format : MenuFormat->actions()) {
        // "normal" clears the format cell; "fett", "kursiv" and "unterstrichen" are written as
        // they are shown.
        const QString text =
            format->objectName() == QStringLiteral("FormatNormal") ? QString() : format->text();
        connect(format, &QAction::triggered, this,
                Handled(seams_, [this, text] { SetCurrentFieldCell(kTemplateFormat, text); }));
    }

    // The three combo boxes take effect at once; they accept typed text as well as their items.
    const std::pair<QComboBox*, StyleOption> combos[] = {{QuellenHinweisTyp, kQuellenHinweisTyp},
                                                         {NamensFormat, kNamensFormat},
                                                         {Herausgeberformat, kHerausgeberformat}};
    for (const auto& [combo, option] : combos) {
        combo->setEditable(true);
        connect(combo, &QComboBox::currentTextChanged, this,
                Handled(seams_, [this, option](const QString& text) {
                    // During filling only the write into StyleTable is skipped. StyleOptionEdited
                    // runs in both cases.
                    if (!filling_) {
                        state_.StyleTable.Option(option) = text.toStdString();
                    }
                    StyleOptionEdited();
                }));
    }
    // textEdited fires only for the user's typing, not for setText, so these edits need no
    // filling_ check.
    for (QLineEdit* edit : {NamensTrennzeichen, LetztNamensTrennzeichen, etal}) {
        connect(edit, &QLineEdit::textEdited, this,
                Handled(seams_, [this] { StyleOptionEdited(); }));
    }
    // Unlike textEdited, toggled also fires when the page calls setChecked itself.
    for (QCheckBox* box : {LetztenNamenUmdrehen, AnhangAlleAutoren}) {
        connect(box, &QCheckBox::toggled, this, Handled(seams_, [this] { StyleOptionEdited(); }));
    }

    // Each image and its caption share one handler. The names must match the object names given in
    // the constructor; "Image22" and "LabelNeu" clear the grid and the style name.
    const std::pair<const char*, void (StylePage::*)()> tools[] = {
        {"Image18", &StylePage::Image18Click},
        {"LabelOeffnen", &StylePage::Image18Click},
        {"Image22", &StylePage::ButtonFelderleerenClick},
        {"LabelNeu", &StylePage::ButtonFelderleerenClick},
        {"Image39", &StylePage::ButtonspeichernClick},
        {"LabelSpeichern", &StylePage::ButtonspeichernClick},
        {"Image28", &StylePage::ButtonAusgabeClick},
        {"Label83", &StylePage::ButtonAusgabeClick},
    };
    for (const auto& [name, handler] : tools) {
        // The lambda captures the member-function pointer and calls it on this page; it is wrapped
        // by Handled like every other handler.
        OnClick(findChild<QLabel*>(QString::fromUtf8(name)),
                Handled(seams_, [this, handler] { (this->*handler)(); }));
    }
    // The manuscript tools and the long-citation option are wired in style_page_manuscript.cpp.
    ConnectManuscriptControls();
}

// Creates the three separator and et-al line edits, each with its label above it, and stacks the
// two checkboxes in column 3. ConnectControls relies on these pointers being set before it runs.
void StylePage::BuildOptionControls(QBoxLayout* page) {
    NamensTrennzeichen = Named(new QLineEdit(this), "NamensTrennzeichen");
    LetztNamensTrennzeichen = Named(new QLineEdit(this), "LetztNamensTrennzeichen");
    etal = Named(new QLineEdit(this), "etal");
    LetztenNamenUmdrehen = MakeCheckBox(this, "LetztenNamenUmdrehen", "letzten Namen umdrehen");
    AnhangAlleAutoren = MakeCheckBox(this, "AnhangAlleAutoren", "im Anhang alle Namen ausgeben");
    auto* names = new QGridLayout;
    names->addWidget(MakeLabel(this, "", "Trennzeichen (mittl. Aut.):"), 0, 0);
    names->addWidget(NamensTrennzeichen, 1, 0);
    names->addWidget(MakeLabel(this, "", "Trennzeichen (letzter Aut.)"), 0, 1);
    names->addWidget(LetztNamensTrennzeichen, 1, 1);
    names->addWidget(MakeLabel(this, "", "et al.:"), 0, 2);
    names->addWidget(etal, 1, 2);
    names->addWidget(LetztenNamenUmdrehen, 0, 3);
    names->addWidget(AnhangAlleAutoren, 1, 3);
    // Stretching column 4 keeps the option columns packed to the left.
    names->setColumnStretch(4, 1);
    page->addLayout(names);
}

void StylePage::BuildTableMenus() {
    // The action object names "FormatNormal", "FeldLeer" and "EditorLeerzeile" are the ones
    // ConnectControls tests, so renaming them changes what those entries do.
    MenuFormat = MakeMenu(this, "MenuFormat");
    MenuFormat->addAction(MakeAction(this, "FormatNormal", "normal"));
    MenuFormat->addAction(MakeAction(this, "FormatFett", "fett"));
    MenuFormat->addAction(MakeAction(this, "FormatKursiv", "kursiv"));
    MenuFormat->addAction(MakeAction(this, "FormatUnterstrichen", "unterstrichen"));

    MenuFelder = MakeMenu(this, "MenuFelder");
    // The second text of each pair is both the menu entry and the exact text written into a field
    // cell.
    const char* const fields[][2] = {
        {"FeldAutor", "Autor"},
        {"FeldTitel1", "Titel"},
        {"FeldUntertitel", "Untertitel"},
        {"FeldJahr", "Jahr"},
        {"FeldDatum", "Datum"},
        {"FeldZeitschrift", "Zeitschrift"},
        {"FeldBand", "Band"},
        {"FeldNummer1", "Nummer"},
        {"FeldSeiten", "Seiten"},
        {"FeldHerausgeber", "Herausgeber"},
        {"FeldSammelband", "Sammelband"},
        {"FeldVerlag", "Verlag"},
        {"FeldOrt", "Ort"},
        {"FeldAuflage", "Auflage"},
        {"FeldLeer", "-------"},
        {"EditorLeerzeile", "Leerzeile einfügen"},
    };
    for (const auto& field : fields) {
        MenuFelder->addAction(MakeAction(this, field[0], field[1]));
    }
}

}  // namespace tq
