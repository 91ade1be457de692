/*
 * Builds the settings page: a heading row with a close image, above six tabs. Each Build…Tab
 * method creates its controls without a parent and keeps in members the ones read later. It then
 * hands them to MakeGroup and MakeTab, which move them into a column of limited width. Every
 * handler is wrapped in Handled(seams_, ...) and acts on state_, or asks window_ to place the icon
 * bar, show the menu, or save and end. The getters and setters at the end rely on those members,
 * which the constructor creates before it returns.
 */
#include "app/gui/settings_page.h"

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

#include "app/export_all.h"
#include "app/gui/https_downloader.h"
#include "app/maker_pages.h"
#include "base/busy_cursor.h"
#include "base/program_error.h"
#include "base/run_handler.h"
#include "base/shell_open.h"
#include "exchange/vault_export.h"
#include "exchange/vault_import.h"
#include "notes/global_replace.h"
#include "platform/form_building.h"
#include "platform/widget_events.h"
#include "storage/safe_str_to_int.h"

namespace tq {

namespace {

// The tabs' controls stand in a column of this width at most, so that on a wide window a field
// or a group does not run across the whole page.
constexpr int kTabColumnWidth = 640;
// Buttons keep their own width, at least this much, instead of stretching across the column.
constexpr int kButtonMinimumWidth = 200;

// Adds a control to a column; a button stands at its own width at the left.
void AddToColumn(QVBoxLayout& column, QWidget* control) {
    // qobject_cast tells buttons from other controls. A button gets at least 200 pixels and left
    // alignment, so the column does not stretch it to its full width.
    if (qobject_cast<QPushButton*>(control) != nullptr) {
        control->setMinimumWidth(kButtonMinimumWidth);
        column.addWidget(control, 0, Qt::AlignLeft);
    } else {
        column.addWidget(control);
    }
}

// A titled group whose controls stand one below the other.
QGroupBox* MakeGroup(QWidget* tab, const char* title, std::initializer_list<QWidget*> controls) {
    // Every call shown passes a null parent here; MakeTab later moves the group into its own
    // column. The vertical layout belongs to the group, and each control is moved into the group.
    auto* group = new QGroupBox(QString::fromUtf8(title), tab);
    auto* column = new QVBoxLayout(group);
    for (QWidget* control : controls) {
        control->setParent(group);
        AddToColumn(*column, control);
    }
    return group;
}

// The tab is a row: a content column capped at kTabColumnWidth, followed by a stretch. The column
// ends in its own stretch, so the groups stand at the top left. On a tab about 1000 pixels wide,
// the margins leave 968, the column takes 640 and the stretch takes the remaining 328 or so.
QWidget* MakeTab(const char* name, std::initializer_list<QWidget*> groups) {
    auto* tab = Named(new QWidget, name);
    auto* row = new QHBoxLayout(tab);
    row->setContentsMargins(16, 16, 16, 16);
    auto* content = new QWidget(tab);
    content->setMaximumWidth(kTabColumnWidth);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    for (QWidget* group : groups) {
        // Moving each piece into the content widget makes the tab own everything given to it.
        group->setParent(content);
        AddToColumn(*column, group);
    }
    column->addStretch();
    row->addWidget(content, 1);
    row->addStretch();
    return tab;
}

}  // namespace

SettingsPage::SettingsPage(ProgramState& state, Seams& seams, SettingsPageWindow& window,
                           QWidget* parent)
    : QWidget(parent),
      state_(state),
      seams_(seams),
      window_(window),
      updateDownloads_(std::make_unique<HttpsDownloader>(nullptr, this)) {
    setObjectName(QStringLiteral("EinstellSeite"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 16, 20, kPageBottomHidden);

    AnzeigeVersion = MakeLabel(this, "AnzeigeVersion", "");
    QFont heading = AnzeigeVersion->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    AnzeigeVersion->setFont(heading);
    // The close image only emits CloseRequested; hiding the page is left to whoever listens to
    // that signal.
    QLabel* close = MakeImage(this, "VorschlagFensterWeg4", "close", "", 18);
    OnClick(close, Handled(seams_, [this] { Q_EMIT CloseRequested(); }));
    QBoxLayout* top = MakeRow({AnzeigeVersion});
    top->addWidget(close);
    page->addLayout(top);

    RegisterOptionen = Named(new QTabWidget(this), "RegisterOptionen");
    // The display tab is kept in a member for ShowDisplayTab. The print tab is instead found by
    // its object name in ShowPrintTab.
    SeiteOptionenAnzeige = BuildDisplayTab();
    RegisterOptionen->addTab(SeiteOptionenAnzeige, QStringLiteral("Anzeige"));
    RegisterOptionen->addTab(BuildPrintTab(), QStringLiteral("Drucken"));
    RegisterOptionen->addTab(BuildExchangeTab(), QStringLiteral("Datenaustausch"));
    RegisterOptionen->addTab(BuildReplaceTab(), QStringLiteral("Suche/Ersetze"));
    RegisterOptionen->addTab(BuildUpdateTab(), QStringLiteral("Update"));
    RegisterOptionen->addTab(BuildSupportTab(), QStringLiteral("Support"));
    page->addWidget(RegisterOptionen, 1);
    // Changing tabs presets the print options for what the main page shows.
    connect(RegisterOptionen, &QTabWidget::currentChanged, this, Handled(seams_, [this] {
                PresetPrintOptions(window_.OutlineTabShown() ? PrintContent::kOutline
                                                             : PrintContent::kShownItem);
            }));
}

SettingsPage::~SettingsPage() {
    StopHandlingControls(this);
}

QWidget* SettingsPage::BuildDisplayTab() {
    // Neither bar radio is checked here, so IconBarPosition gives no value until
    // SetIconBarPosition or a click sets one.
    OptionLeisteOben = MakeRadioButton(nullptr, "OptionLeisteOben", "oben");
    OptionLeisteLinks = MakeRadioButton(nullptr, "OptionLeisteLinks", "links");
    OptionMenu = MakeCheckBox(nullptr, "OptionMenu", "anzeigen");

    FontListe = Named(new QComboBox, "FontListe");
    // Shows the chosen name even for a font this computer does not have.
    FontListe->setEditable(true);
    FontSizes = Named(new QComboBox, "FontSizes");
    // The sizes 8 to 16 are stored as text; EditorFontSize converts the chosen text back to a
    // number.
    for (int size = 8; size <= 16; ++size) {
        FontSizes->addItem(QString::number(size));
    }
    FontBeispiel = MakeLabel(nullptr, "FontBeispiel", "");
    auto* font = new QWidget;
    auto* fontRow = new QHBoxLayout(font);
    fontRow->setContentsMargins(0, 0, 0, 0);
    fontRow->addWidget(FontListe);
    fontRow->addWidget(FontSizes);
    fontRow->addWidget(FontBeispiel, 1);

    // A lower value saves more often, so "häufig" stands where the values are low.
    OptionZwischenspeichern = Named(new QSlider(Qt::Horizontal), "OptionZwischenspeichern");
    // With the appearance inverted, the low values lie at the right end, under the "häufig" label
    // added after the slider. A page step moves the value by 500.
    OptionZwischenspeichern->setRange(kAutosaveThresholdLowest, kAutosaveThresholdHighest);
    OptionZwischenspeichern->setInvertedAppearance(true);
    OptionZwischenspeichern->setPageStep(500);
    auto* autosave = new QWidget;
    auto* autosaveRow = new QHBoxLayout(autosave);
    autosaveRow->setContentsMargins(0, 0, 0, 0);
    autosaveRow->addWidget(MakeLabel(autosave, "", "selten"));
    autosaveRow->addWidget(OptionZwischenspeichern, 1);
    autosaveRow->addWidget(MakeLabel(autosave, "", "häufig"));

    connect(OptionLeisteOben, &QRadioButton::clicked, this,
            Handled(seams_, [this] { OptionLeisteObenClick(); }));
    connect(OptionLeisteLinks, &QRadioButton::clicked, this,
            Handled(seams_, [this] { OptionLeisteLinksClick(); }));
    connect(OptionMenu, &QCheckBox::clicked, this, Handled(seams_, [this] { OptionMenuClick(); }));
    // The value is stored only when the mouse is released over the slider, not while it moves.
    OnMouseUp(OptionZwischenspeichern,
              Handled(seams_, [this](const QMouseEvent&) { OptionZwischenspeichernMouseUp(); }));
    // textActivated fires only for a choice made by the user, so the Set… methods at the end of
    // the file change the lists without emitting the chosen signals.
    connect(FontSizes, &QComboBox::textActivated, this, Handled(seams_, [this] {
                SetPointSize(FontBeispiel, EditorFontSize());
                Q_EMIT EditorFontSizeChosen();
            }));
    // The sample shows the font's own name, written in that font's family.
    connect(FontListe, &QComboBox::textActivated, this, Handled(seams_, [this] {
                const QString name = EditorFontName();
                FontBeispiel->setText(name);
                QFont sample = FontBeispiel->font();
                sample.setFamily(name);
                FontBeispiel->setFont(sample);
                Q_EMIT EditorFontChosen();
            }));

    return MakeTab(
        "SeiteOptionenAnzeige",
        {MakeGroup(nullptr, "Iconleiste", {OptionLeisteOben, OptionLeisteLinks}),
         MakeGroup(nullptr, "Menü", {OptionMenu}), MakeGroup(nullptr, "Schrift im Editor", {font}),
         MakeGroup(nullptr, "Zwischenspeichern", {autosave})});
}

QWidget* SettingsPage::BuildPrintTab() {
    OptionEineSeiteDrucken =
        MakeRadioButton(nullptr, "OptionEineSeiteDrucken", "die angezeigte Notiz drucken");
    // The print defaults are a single note, with every kind of note included.
    OptionEineSeiteDrucken->setChecked(true);
    OptionAlleSeiten = MakeRadioButton(nullptr, "OptionAlleSeiten",
                                       "die ganze Liste aus der Volltextsuche drucken");
    OptionGliederungDrucken =
        MakeRadioButton(nullptr, "OptionGliederungDrucken", "die Gliederung drucken");
    OptionNotizenDrucken = MakeCheckBox(nullptr, "OptionNotizenDrucken", "einfache Notizen");
    OptionLiteraturDrucken =
        MakeCheckBox(nullptr, "OptionLiteraturDrucken", "Notizen mit Titeldaten");
    OptionAnmerkungenDrucken1 = MakeCheckBox(nullptr, "OptionAnmerkungenDrucken1", "Titel");
    // The "Titel" box stays checked and disabled; PrintOptions never reads it.
    OptionAnmerkungenDrucken1->setEnabled(false);
    OptionAnmerkungenDrucken = MakeCheckBox(nullptr, "OptionAnmerkungenDrucken", "mit Anmerkungen");
    for (QCheckBox* option : {OptionNotizenDrucken, OptionLiteraturDrucken,
                              OptionAnmerkungenDrucken1, OptionAnmerkungenDrucken}) {
        option->setChecked(true);
    }
    QPushButton* print = MakeButton(nullptr, "Button4", "Start");
    connect(print, &QPushButton::clicked, this, Handled(seams_, [this] { IconDruckenClick(); }));
    return MakeTab("SeiteOptionenDrucken",
                   {MakeGroup(nullptr, "Was",
                              {OptionEineSeiteDrucken, OptionAlleSeiten, OptionGliederungDrucken}),
                    MakeGroup(nullptr, "Welche Notizen",
                              {OptionNotizenDrucken, OptionLiteraturDrucken,
                               OptionAnmerkungenDrucken1, OptionAnmerkungenDrucken}),
                    print});
}

QWidget* SettingsPage::BuildExchangeTab() {
    // Importing one reference only emits NewReferenceRequested; the page does no import of its
    // own.
    QPushButton* importOne = MakeButton(nullptr, "Button5", "eine Quelle");
    connect(importOne, &QPushButton::clicked, this,
            Handled(seams_, [this] { Q_EMIT NewReferenceRequested(); }));
    QPushButton* exportAll = MakeButton(nullptr, "Button7", "alle Literaturquellen");
    connect(exportAll, &QPushButton::clicked, this, Handled(seams_, [this] { Image37Click(); }));
    // The four format radios share one group box, so checking one unchecks the others; RIS starts
    // checked.
    OptionRISExport = MakeRadioButton(nullptr, "OptionRISExport", "RIS (RefMan)");
    OptionRISExport->setChecked(true);
    OptionReferExport = MakeRadioButton(nullptr, "OptionReferExport", "Refer (Endnote)");
    OptionBibtexExport = MakeRadioButton(nullptr, "OptionBibtexExport", "BibTeX");
    OptionWordExport = MakeRadioButton(nullptr, "OptionWordExport", "Word");
    QPushButton* toObsidian =
        MakeButton(nullptr, "ExportObsidian", "als Obsidian Vault exportieren");
    QPushButton* fromObsidian = MakeButton(nullptr, "Button8", "aus Obsidian importieren");
    connect(toObsidian, &QPushButton::clicked, this,
            Handled(seams_, [this] { ExportObsidianClick(); }));
    connect(fromObsidian, &QPushButton::clicked, this, Handled(seams_, [this] { Button8Click(); }));
    // The form checks "LaTeX / Lyx"; a stored "rtf" switches to "RTF / Word".
    OptionBibTeX = MakeRadioButton(nullptr, "OptionBibTeX", "LaTeX / Lyx");
    OptionBibTeX->setChecked(true);
    OptionRTF = MakeRadioButton(nullptr, "OptionRTF", "RTF / Word");
    return MakeTab("SeiteOptionenDatenaustausch",
                   {MakeGroup(nullptr, "Import", {importOne}),
                    MakeGroup(nullptr, "Export",
                              {exportAll, OptionRISExport, OptionReferExport, OptionBibtexExport,
                               OptionWordExport}),
                    MakeGroup(nullptr, "Literaturanhang", {OptionBibTeX, OptionRTF}),
                    MakeGroup(nullptr, "Obsidian", {toObsidian, fromObsidian})});
}

QWidget* SettingsPage::BuildReplaceTab() {
    FeldSuchText = Named(new QLineEdit, "FeldSuchText");
    ErsatzText = Named(new QLineEdit, "ErsatzText");
    OptionSucheNotizen = MakeCheckBox(nullptr, "OptionSucheNotizen", "in allen Notizen");
    OptionSucheLiteratur =
        MakeCheckBox(nullptr, "OptionSucheLiteratur", "in allen Literaturquellen in Feld ");
    AuswahlFeld = Named(new QComboBox, "AuswahlFeld");
    AuswahlFeld->addItems({QStringLiteral("alle"), QStringLiteral("Verlag"), QStringLiteral("Ort"),
                           QStringLiteral("Zeitschrift")});
    QPushButton* replace = MakeButton(nullptr, "Button1", "Start");
    connect(replace, &QPushButton::clicked, this, Handled(seams_, [this] { Button1Click(); }));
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
    // This tab passes its controls to MakeTab without groups, so AddToColumn still aligns the
    // Start button to the left.
    return MakeTab("SeiteErsetze", {fields, OptionSucheNotizen, literature, replace});
}

QWidget* SettingsPage::BuildUpdateTab() {
    QPushButton* update = MakeButton(nullptr, "Button3", "nach Updates suchen...");
    connect(update, &QPushButton::clicked, this, Handled(seams_, [this] { ImageUpdateClick(); }));
    return MakeTab("SeiteOptionenUpdate", {update});
}

QWidget* SettingsPage::BuildSupportTab() {
    // The label's text is set later through ShowHomePage. A click opens the home page read from
    // the settings, not the label's text.
    Label2 = MakeLabel(nullptr, "Label2", "");
    Label2->setCursor(Qt::PointingHandCursor);
    QFont link = Label2->font();
    link.setUnderline(true);
    Label2->setFont(link);
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label2->setPalette(blue);
    OnClick(Label2, Handled(seams_, [this] { Label2Click(); }));
    QLabel* donate = MakeImage(nullptr, "Image4", "donate", "", 48);
    donate->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OnClick(donate, Handled(seams_, [this] { Image4Click(); }));
    return MakeTab("SeiteOptionenSupport", {Label2, donate});
}

void SettingsPage::OptionLeisteObenClick() {
    window_.PlaceIconBar(IconBarSide::kTop);
}

void SettingsPage::OptionLeisteLinksClick() {
    window_.PlaceIconBar(IconBarSide::kLeft);
}

void SettingsPage::OptionMenuClick() {
    window_.ShowMainMenu(MenuShown());
}

// The threshold is both stored in the settings under "aenderungenmax" and set in state_ for the
// running program.
void SettingsPage::OptionZwischenspeichernMouseUp() {
    const int threshold = AutosaveThreshold();
    state_.Settings.SetSettingInt("aenderungenmax", threshold);
    state_.AutosaveThreshold = threshold;
}

void SettingsPage::Label2Click() {
    OpenInShellOrTell(seams_, MakerPagesFromSettings(state_.Settings).homePage);
}

void SettingsPage::Image4Click() {
    OpenInShellOrTell(seams_, MakerPagesFromSettings(state_.Settings).donationPage);
}

void SettingsPage::Image37Click() {
    // Told here rather than thrown on: an exception must not cross the toolkit's own frames
    // between the button and the application, which were not built to unwind.
    try {
        // The four flags come from the format radios as they stand at the moment of the click.
        ExportAllReferences({.bibTeX = OptionBibtexExport->isChecked(),
                             .ris = OptionRISExport->isChecked(),
                             .refer = OptionReferExport->isChecked(),
                             .word = OptionWordExport->isChecked()},
                            ProgramExporters(state_), state_.DataFolder, seams_);
    } catch (const ProgramError& error) {
        seams_.ShowMessageBubble(error.what());
    }
}

void SettingsPage::ImageUpdateClick() {
    // started stays false if the download fails or is declined, so only a setup that actually
    // started leads to saving and ending.
    bool started = false;
    // Told here for the same reason as in the export above.
    try {
        // The setup is started by opening it through the shell. runsSetup is true only when the
        // host platform is Windows.
        const UpdatePlatform platform{
            .startSetup = [this](const std::string& setup) { return seams_.OpenInShell(setup); },
            .runsSetup = state_.HostPlatform == Platform::kWindows};
        started = DownloadAndStartSetup(state_.ProgramFolder,
                                        UpdateAddressesFromSettings(state_.Settings),
                                        *updateDownloads_, platform, seams_);
    } catch (const ProgramError& error) {
        seams_.ShowMessageBubble(error.what());
    }
    if (started) {
        // The setup replaces the program's files, so the program saves and gets out of its way.
        window_.SaveAllAndEnd();
    }
}

void SettingsPage::SetUpdateDownloads(std::unique_ptr<UpdateDownloads> downloads) {
    updateDownloads_ = std::move(downloads);
}

// Runs in this order: confirm, build the request, check for a refusal, emit ReplaceStarting,
// replace under a busy cursor, then report. Emptying the fields and closing the page happen only
// after a replace has run, so a refusal or a "no" keeps the user's input.
void SettingsPage::Button1Click() {
    if (!seams_.ConfirmDefaultYes(std::string(kReplaceQuestion))) {
        return;
    }
    // The drop-down list offers the fields in this order.
    constexpr ReplaceField kFields[] = {ReplaceField::kAll, ReplaceField::kPublisher,
                                        ReplaceField::kPlace, ReplaceField::kJournal};
    const int chosen = AuswahlFeld->currentIndex();
    const GlobalReplaceRequest request{
        .find = FeldSuchText->text().toStdString(),
        .replacement = ErsatzText->text().toStdString(),
        .inNotes = OptionSucheNotizen->isChecked(),
        .inReferences = OptionSucheLiteratur->isChecked(),
        .field = chosen >= 0 && chosen < static_cast<int>(std::size(kFields)) ? kFields[chosen]
                                                                              : ReplaceField::kAll,
    };
    // The refusal is checked after the user has said yes, so a refused pair is reported only once
    // the question has been answered.
    if (const std::optional<std::string_view> refusal =
            ReplaceRefusal(request.find, request.replacement)) {
        seams_.ShowMessageBubble(std::string(*refusal));
        return;
    }
    Q_EMIT ReplaceStarting();
    GlobalReplaceCount count;
    {
        const BusyCursor busy(seams_);
        count = GlobalReplace(state_, request);
    }
    Q_EMIT RecordsReplaced();
    FeldSuchText->clear();
    ErsatzText->clear();
    Q_EMIT CloseRequested();
    if (const std::optional<std::string> closing = ReplaceClosingMessage(count)) {
        seams_.ShowMessageBubble(*closing);
    }
}

// Neither of the two tests matching leaves the content at PrintChoice's own default, which is the
// case for the single-note radio.
PrintChoice SettingsPage::PrintOptions() const {
    PrintChoice choice;
    if (OptionAlleSeiten->isChecked()) {
        choice.content = PrintContent::kListedItems;
    } else if (OptionGliederungDrucken->isChecked()) {
        choice.content = PrintContent::kOutline;
    }
    choice.notes = OptionNotizenDrucken->isChecked();
    choice.references = OptionLiteraturDrucken->isChecked();
    choice.annotations = OptionAnmerkungenDrucken->isChecked();
    return choice;
}

// kOutline and kListedItems check their own radios; any other content checks the single-note
// radio. The three note checkboxes are checked again, undoing any the user had cleared.
void SettingsPage::PresetPrintOptions(PrintContent content) {
    (content == PrintContent::kOutline       ? OptionGliederungDrucken
     : content == PrintContent::kListedItems ? OptionAlleSeiten
                                             : OptionEineSeiteDrucken)
        ->setChecked(true);
    for (QCheckBox* option :
         {OptionNotizenDrucken, OptionLiteraturDrucken, OptionAnmerkungenDrucken}) {
        option->setChecked(true);
    }
}

void SettingsPage::ExportObsidianClick() {
    try {
        ExportVault(state_, seams_);
    } catch (const ProgramError& error) {
        seams_.ShowMessageBubble(error.what());
    }
}

// The order is: permission, then folder choice, then import. Cancelling the folder choice or a
// failed import leaves the program running; only a successful import saves and ends.
void SettingsPage::Button8Click() {
    // Asked before anything is read: notes imported without the lock could never be saved.
    if (!window_.MayWrite()) {
        return;
    }
    const std::optional<std::string> folder =
        seams_.PickFolder("aus Obsidian importieren", state_.DataFolder);
    if (!folder) {
        return;
    }
    try {
        ImportVault(state_, seams_, *folder);
    } catch (const ProgramError& error) {
        seams_.ShowMessageBubble(error.what());
        return;
    }
    window_.SaveAllAndEnd();
}

void SettingsPage::ShowDisplayTab() {
    RegisterOptionen->setCurrentWidget(SeiteOptionenAnzeige);
}

void SettingsPage::ShowPrintTab() {
    // This finds the tab by the object name MakeTab gave it, so that name and this lookup must
    // stay the same.
    RegisterOptionen->setCurrentWidget(
        RegisterOptionen->findChild<QWidget*>(QStringLiteral("SeiteOptionenDrucken")));
}

void SettingsPage::ShowVersion(const QString& text) {
    AnzeigeVersion->setText(text);
}

void SettingsPage::ShowHomePage(const QString& address) {
    Label2->setText(address);
}

// Returns nullopt when neither radio is checked, which is the state the display tab is built in.
std::optional<IconBarSide> SettingsPage::IconBarPosition() const {
    if (OptionLeisteOben->isChecked()) {
        return IconBarSide::kTop;
    }
    if (OptionLeisteLinks->isChecked()) {
        return IconBarSide::kLeft;
    }
    return std::nullopt;
}

// Any side other than kTop checks "links".
void SettingsPage::SetIconBarPosition(IconBarSide side) {
    (side == IconBarSide::kTop ? OptionLeisteOben : OptionLeisteLinks)->setChecked(true);
}

bool SettingsPage::MenuShown() const {
    return OptionMenu->isChecked();
}

void SettingsPage::SetMenuShown(bool shown) {
    OptionMenu->setChecked(shown);
}

std::optional<AppendixFormat> SettingsPage::Appendix() const {
    if (OptionBibTeX->isChecked()) {
        return AppendixFormat::kBibTeX;
    }
    if (OptionRTF->isChecked()) {
        return AppendixFormat::kRtf;
    }
    return std::nullopt;
}

// Any other format leaves both radios as they are.
void SettingsPage::SetAppendix(AppendixFormat format) {
    if (format == AppendixFormat::kBibTeX) {
        OptionBibTeX->setChecked(true);
    } else if (format == AppendixFormat::kRtf) {
        OptionRTF->setChecked(true);
    }
}

int SettingsPage::AutosaveThreshold() const {
    return OptionZwischenspeichern->value();
}

void SettingsPage::SetAutosaveThreshold(int threshold) {
    OptionZwischenspeichern->setValue(threshold);
}

int SettingsPage::EditorFontSize() const {
    // FontSizes is not editable, so its text is always one of its items. SetEditorFontSize(20)
    // finds no "20" and leaves the selection unchanged; this then still returns the earlier size.
    return SafeStrToInt(FontSizes->currentText().toStdString());
}

void SettingsPage::SetEditorFontSize(int size) {
    FontSizes->setCurrentText(QString::number(size));
}

QString SettingsPage::EditorFontName() const {
    return FontListe->currentText();
}

void SettingsPage::SetEditorFontName(const QString& name) {
    // FontListe is editable, so a name missing from the list still shows in its field and is
    // returned by EditorFontName.
    FontListe->setCurrentText(name);
}

void SettingsPage::OfferEditorFonts(const QStringList& families) {
    // The families are appended after any entries already in the list.
    FontListe->addItems(families);
}

// Sets the sample directly, without emitting EditorFontChosen.
void SettingsPage::ShowFontSample(const QString& name, const QFont& font) {
    FontBeispiel->setText(name);
    FontBeispiel->setFont(font);
}

}  // namespace tq
