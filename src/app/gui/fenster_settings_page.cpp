/*
 * Builds the settings page: a bold heading with a close image, above a tab widget that holds six
 * option tabs. The Build*Tab methods create their controls without a parent and keep them in
 * TFenster members. MakeGroup puts controls under a titled group, and MakeTab stacks groups and
 * loose controls in a margined column with a trailing stretch, reparenting each as it is laid out.
 * Only initial states are set here: default radio choices, checked boxes and the autosave slider's
 * range.
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "platform/form_building.h"

namespace tq {

namespace {

// A titled group whose controls stand one below the other.
QGroupBox* MakeGroup(QWidget* tab, const char* title, std::initializer_list<QWidget*> controls) {
    // The group owns its column; each control, built without a parent, is reparented to the group
    // and added top to bottom in list order.
    auto* group = new QGroupBox(QString::fromUtf8(title), tab);
    auto* column = new QVBoxLayout(group);
    for (QWidget* control : controls) {
        control->setParent(group);
        column->addWidget(control);
    }
    return group;
}

// The tab gets 16-pixel margins. Groups and plain controls alike are reparented and stacked, and
// the closing stretch keeps them at the top instead of spreading them over the tab's height.
QWidget* MakeTab(const char* name, std::initializer_list<QWidget*> groups) {
    auto* tab = Named(new QWidget, name);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(16, 16, 16, 16);
    for (QWidget* group : groups) {
        group->setParent(tab);
        column->addWidget(group);
    }
    column->addStretch();
    return tab;
}

}  // namespace

// The display tab is also kept in SeiteOptionenAnzeige; the other five tabs are reachable only
// through RegisterOptionen.
void TFenster::BuildSettingsPage() {
    EinstellSeite = Named(new QWidget, "EinstellSeite");
    Registerkarten->addTab(EinstellSeite, QStringLiteral("Einstellungen"));
    auto* page = new QVBoxLayout(EinstellSeite);
    page->setContentsMargins(20, 16, 20, kPageBottomHidden);

    // The heading font is the label's own font made bold and 4 points larger, so a 9-point font
    // becomes 13 points.
    AnzeigeVersion = MakeLabel(EinstellSeite, "AnzeigeVersion", "");
    QFont heading = AnzeigeVersion->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    AnzeigeVersion->setFont(heading);
    VorschlagFensterWeg4 = MakeImage(EinstellSeite, "VorschlagFensterWeg4", "close", "", 18);
    QBoxLayout* top = MakeRow({AnzeigeVersion});
    top->addWidget(VorschlagFensterWeg4);
    page->addLayout(top);

    RegisterOptionen = Named(new QTabWidget(EinstellSeite), "RegisterOptionen");
    SeiteOptionenAnzeige = BuildDisplayTab();
    RegisterOptionen->addTab(SeiteOptionenAnzeige, QStringLiteral("Anzeige"));
    RegisterOptionen->addTab(BuildPrintTab(), QStringLiteral("Drucken"));
    RegisterOptionen->addTab(BuildExchangeTab(), QStringLiteral("Datenaustausch"));
    RegisterOptionen->addTab(BuildReplaceTab(), QStringLiteral("Suche/Ersetze"));
    RegisterOptionen->addTab(BuildUpdateTab(), QStringLiteral("Update"));
    RegisterOptionen->addTab(BuildSupportTab(), QStringLiteral("Support"));
    // Stretch factor 1 gives the tab widget all the height the heading row leaves.
    page->addWidget(RegisterOptionen, 1);
}

QWidget* TFenster::BuildDisplayTab() {
    // Both icon-bar radio buttons end up as children of the Iconleiste group, so Qt's
    // auto-exclusivity lets only one be checked; neither starts checked here.
    OptionLeisteOben = MakeRadioButton(nullptr, "OptionLeisteOben", "oben");
    OptionLeisteLinks = MakeRadioButton(nullptr, "OptionLeisteLinks", "links");
    OptionMenu = MakeCheckBox(nullptr, "OptionMenu", "anzeigen");

    FontListe = Named(new QComboBox, "FontListe");
    // Shows the chosen name even for a font this computer does not have.
    FontListe->setEditable(true);
    FontSizes = Named(new QComboBox, "FontSizes");
    // Nine sizes, 8 through 16; adding the first item makes 8 the current entry until a setting
    // selects another.
    for (int size = 8; size <= 16; ++size) {
        FontSizes->addItem(QString::number(size));
    }
    FontBeispiel = MakeLabel(nullptr, "FontBeispiel", "");
    // Font name, size and sample share one margin-free row, and the sample gets the leftover
    // width.
    auto* font = new QWidget;
    auto* fontRow = new QHBoxLayout(font);
    fontRow->setContentsMargins(0, 0, 0, 0);
    fontRow->addWidget(FontListe);
    fontRow->addWidget(FontSizes);
    fontRow->addWidget(FontBeispiel, 1);

    // A lower value saves more often, so "häufig" stands where the values are low.
    OptionZwischenspeichern = Named(new QSlider(Qt::Horizontal), "OptionZwischenspeichern");
    OptionZwischenspeichern->setRange(kAutosaveThresholdLowest, kAutosaveThresholdHighest);
    OptionZwischenspeichern->setInvertedAppearance(true);
    // Paging with the keyboard or by clicking the groove moves the threshold by 500.
    OptionZwischenspeichern->setPageStep(500);
    auto* autosave = new QWidget;
    auto* autosaveRow = new QHBoxLayout(autosave);
    autosaveRow->setContentsMargins(0, 0, 0, 0);
    autosaveRow->addWidget(MakeLabel(autosave, "", "selten"));
    autosaveRow->addWidget(OptionZwischenspeichern, 1);
    autosaveRow->addWidget(MakeLabel(autosave, "", "häufig"));

    return MakeTab(
        "SeiteOptionenAnzeige",
        {MakeGroup(nullptr, "Iconleiste", {OptionLeisteOben, OptionLeisteLinks}),
         MakeGroup(nullptr, "Menü", {OptionMenu}), MakeGroup(nullptr, "Schrift im Editor", {font}),
         MakeGroup(nullptr, "Zwischenspeichern", {autosave})});
}

// The three print choices share the Was group and are exclusive; the shown note starts chosen.
QWidget* TFenster::BuildPrintTab() {
    OptionEineSeiteDrucken =
        MakeRadioButton(nullptr, "OptionEineSeiteDrucken", "die angezeigte Notiz drucken");
    OptionEineSeiteDrucken->setChecked(true);
    OptionAlleSeiten = MakeRadioButton(nullptr, "OptionAlleSeiten",
                                       "die ganze Liste aus der Volltextsuche drucken");
    OptionGliederungDrucken =
        MakeRadioButton(nullptr, "OptionGliederungDrucken", "die Gliederung drucken");
    OptionNotizenDrucken = MakeCheckBox(nullptr, "OptionNotizenDrucken", "einfache Notizen");
    OptionLiteraturDrucken =
        MakeCheckBox(nullptr, "OptionLiteraturDrucken", "Notizen mit Titeldaten");
    OptionAnmerkungenDrucken1 = MakeCheckBox(nullptr, "OptionAnmerkungenDrucken1", "Titel");
    // The Titel box is disabled yet checked below, so it shows as chosen and the user cannot clear
    // it.
    OptionAnmerkungenDrucken1->setEnabled(false);
    OptionAnmerkungenDrucken = MakeCheckBox(nullptr, "OptionAnmerkungenDrucken", "mit Anmerkungen");
    for (QCheckBox* option : {OptionNotizenDrucken, OptionLiteraturDrucken,
                              OptionAnmerkungenDrucken1, OptionAnmerkungenDrucken}) {
        option->setChecked(true);
    }
    // The Start button is placed in the tab itself, below the two groups.
    Button4 = MakeButton(nullptr, "Button4", "Start");
    return MakeTab("SeiteOptionenDrucken",
                   {MakeGroup(nullptr, "Was",
                              {OptionEineSeiteDrucken, OptionAlleSeiten, OptionGliederungDrucken}),
                    MakeGroup(nullptr, "Welche Notizen",
                              {OptionNotizenDrucken, OptionLiteraturDrucken,
                               OptionAnmerkungenDrucken1, OptionAnmerkungenDrucken}),
                    Button4});
}

QWidget* TFenster::BuildExchangeTab() {
    // The four export formats share the Export group with Button7 and are exclusive, with RIS
    // chosen first. The appendix pair in its own group is exclusive separately, with LaTeX chosen
    // first.
    Button5 = MakeButton(nullptr, "Button5", "eine Quelle");
    Button7 = MakeButton(nullptr, "Button7", "alle Literaturquellen");
    OptionRISExport = MakeRadioButton(nullptr, "OptionRISExport", "RIS (RefMan)");
    OptionRISExport->setChecked(true);
    OptionReferExport = MakeRadioButton(nullptr, "OptionReferExport", "Refer (Endnote)");
    OptionBibtexExport = MakeRadioButton(nullptr, "OptionBibtexExport", "BibTeX");
    OptionWordExport = MakeRadioButton(nullptr, "OptionWordExport", "Word");
    ExportObsidian = MakeButton(nullptr, "ExportObsidian", "als Obsidian Vault exportieren");
    Button8 = MakeButton(nullptr, "Button8", "aus Obsidian importieren");
    // The form checks "LaTeX / Lyx"; a stored "rtf" switches to "RTF / Word".
    OptionBibTeX = MakeRadioButton(nullptr, "OptionBibTeX", "LaTeX / Lyx");
    OptionBibTeX->setChecked(true);
    OptionRTF = MakeRadioButton(nullptr, "OptionRTF", "RTF / Word");
    return MakeTab("SeiteOptionenDatenaustausch",
                   {MakeGroup(nullptr, "Import", {Button5}),
                    MakeGroup(nullptr, "Export",
                              {Button7, OptionRISExport, OptionReferExport, OptionBibtexExport,
                               OptionWordExport}),
                    MakeGroup(nullptr, "Literaturanhang", {OptionBibTeX, OptionRTF}),
                    MakeGroup(nullptr, "Obsidian", {ExportObsidian, Button8})});
}

QWidget* TFenster::BuildReplaceTab() {
    FeldSuchText = Named(new QLineEdit, "FeldSuchText");
    ErsatzText = Named(new QLineEdit, "ErsatzText");
    OptionSucheNotizen = MakeCheckBox(nullptr, "OptionSucheNotizen", "in allen Notizen");
    OptionSucheLiteratur =
        MakeCheckBox(nullptr, "OptionSucheLiteratur", "in allen Literaturquellen in Feld ");
    AuswahlFeld = Named(new QComboBox, "AuswahlFeld");
    // "alle" is added first, so it is the current field when the tab opens.
    AuswahlFeld->addItems({QStringLiteral("alle"), QStringLiteral("Verlag"), QStringLiteral("Ort"),
                           QStringLiteral("Zeitschrift")});
    Button1 = MakeButton(nullptr, "Button1", "Start");
    // The two text fields stand with their labels in a form layout; the literature box shares a
    // row with the field combo.
    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->addRow(MakeLabel(fields, "Label54", "suche:"), FeldSuchText);
    form->addRow(MakeLabel(fields, "Label55", "ersetze mit:"), ErsatzText);
    auto* literature = new QWidget;
    auto* literatureRow = new QHBoxLayout(literature);
    literatureRow->setContentsMargins(0, 0, 0, 0);
    literatureRow->addWidget(OptionSucheLiteratur);
    literatureRow->addWidget(AuswahlFeld);
    literatureRow->addStretch();
    // Order on the tab: search fields, notes scope, literature scope with its field, then Start.
    return MakeTab("SeiteErsetze", {fields, OptionSucheNotizen, literature, Button1});
}

QWidget* TFenster::BuildUpdateTab() {
    Button3 = MakeButton(nullptr, "Button3", "nach Updates suchen...");
    return MakeTab("SeiteOptionenUpdate", {Button3});
}

QWidget* TFenster::BuildSupportTab() {
    // Label2 starts empty and is styled as a link: pointing-hand cursor, underlined font and pure
    // blue text, RGB 0, 0, 255.
    Label2 = MakeLabel(nullptr, "Label2", "");
    Label2->setCursor(Qt::PointingHandCursor);
    QFont link = Label2->font();
    link.setUnderline(true);
    Label2->setFont(link);
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label2->setPalette(blue);
    Image4 = MakeImage(nullptr, "Image4", "donate", "", 48);
    return MakeTab("SeiteOptionenSupport", {Label2, Image4});
}

}  // namespace tq
