/*
 * Creates the title-data form's controls from kTitleInputSpecs and lays them out in fixed pixels.
 * Each input's row and span come from kInputPlaces, indexed by the input, and rows stand kRowPitch
 * apart from kTop. The tab order follows the order of the specs. The shared suggestion panel gets
 * a default place here, and PlaceSuggestionPanel moves and resizes it for each kind of suggestion.
 */
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/form_building.h"
#include "references/gui/form_titeldaten.h"

namespace tq {

namespace {

// The form is laid out in pixels, because the suggestion panel is placed relative to the inputs.
constexpr int kFormWidth = 640;
// Rows 0 to 13 are used. Row 13 starts at 12 + 13 * 32 = 428, and its 28-pixel buttons end at 456,
// inside the 476-pixel height.
constexpr int kFormHeight = 476;
constexpr int kTop = 12;
constexpr int kRowPitch = 32;
constexpr int kRowHeight = 24;
constexpr int kLabelLeft = 10;
constexpr int kLabelWidth = 95;
constexpr int kInputLeft = 110;
// Full inputs end at 110 + 510 = 620, the same right edge as right-half inputs (400 + 220),
// leaving 20 pixels to the 640-pixel form width.
constexpr int kFullWidth = 510;
// Left-half inputs end at 110 + 200 = 310, 10 pixels before the right label at 320.
constexpr int kHalfWidth = 200;
constexpr int kRightLabelLeft = 320;
constexpr int kRightLabelWidth = 75;
constexpr int kRightInputLeft = 400;
constexpr int kRightInputWidth = 220;
constexpr int kYearButtonWidth = 60;
constexpr int kPanelWidth = 240;
constexpr int kPanelTitleHeight = 20;

// Where an input stands: its row, and whether it fills the row or takes its left or right half.
enum class Span { kFull, kLeft, kRight };
// kInputPlaces is indexed by TitleInput, so its entries must follow the enum's tab order.
struct InputPlace {
    int row;
    Span span;
};

// By the tab order of the inputs.
constexpr std::array<InputPlace, kTitleInputCount> kInputPlaces = {{
    {0, Span::kFull},    // Autor
    {1, Span::kFull},    // Titel
    {2, Span::kFull},    // Untertitel
    {3, Span::kLeft},    // Jahr, behind the year button
    {3, Span::kRight},   // Datum
    {4, Span::kLeft},    // Band
    {4, Span::kRight},   // Nummer
    {5, Span::kLeft},    // Seite(n)
    {6, Span::kFull},    // Zeitschrift
    {7, Span::kFull},    // Herausgeber
    {8, Span::kFull},    // Sammelband
    {9, Span::kLeft},    // Verlag
    {9, Span::kRight},   // Ort
    {10, Span::kLeft},   // Auflage
    {10, Span::kRight},  // ISBN
    {11, Span::kLeft},   // Typ
}};

// For example, row 3 starts at 12 + 3 * 32 = 108.
int RowTop(int row) {
    return kTop + row * kRowPitch;
}

}  // namespace

void TFormTiteldaten::BuildControls() {
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        // Every input gets a label, the type included, stored by its TitleInput.
        labels_[spec.input] = MakeLabel(this, "", spec.label);
        if (spec.input == kInputTyp) {
            EingabeTyp = Named(new QComboBox(this), spec.objectName);
            EingabeTyp->setEditable(true);
            EingabeTyp->addItems({QStringLiteral("Buch"), QStringLiteral("Artikel"),
                                  QStringLiteral("Kapitel"), QStringLiteral("Sammelband"),
                                  QStringLiteral("Webseite")});
            // Starts on "Buch"; OpenForNewReference then sets the type last chosen.
            EingabeTyp->setCurrentIndex(0);
            // The type is text the user or the typing help writes, not an entry of the list.
            EingabeTyp->setInsertPolicy(QComboBox::NoInsert);
            continue;
        }
        inputs_[spec.input] = Named(new QLineEdit(this), spec.objectName);
    }
    // These named pointers alias the same widgets held in inputs_.
    EingabeAutor = inputs_[kInputAutor];
    EingabeTitel = inputs_[kInputTitel];
    EingabeJahr = inputs_[kInputJahr];
    EingabeZeitschrift = inputs_[kInputZeitschrift];
    EingabeHerausgeber = inputs_[kInputHerausgeber];
    EingabeSammelband = inputs_[kInputSammelband];
    EingabeVerlag = inputs_[kInputVerlag];
    EingabeOrt = inputs_[kInputOrt];

    // The caption stays empty until FormShow writes the year.
    ButtonJahrEintragen = MakeButton(this, "ButtonJahrEintragen", "");
    BitBtn2 = MakeButton(this, "BitBtn2", "Einfügen");
    Button3 = MakeButton(this, "Button3", "kopieren");
    Button2 = MakeButton(this, "Button2", "Abbruch");
    Button1 = MakeButton(this, "Button1", "Speichern");
    // Enter belongs to the inputs (it takes a suggestion or moves on), never to a button.
    for (QPushButton* button : {ButtonJahrEintragen, BitBtn2, Button3, Button2, Button1}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    Label36 =
        MakeLabel(this, "Label36", "Syntax der Autorennamen: Kestrin, Harald A; Brannock, Lisette");

    PanelAutoComplete = MakePanel(this, "PanelAutoComplete");
    PanelAutoComplete->setFrameShape(QFrame::Box);
    SetBackground(PanelAutoComplete, QColor(255, 255, 225));
    CaptionAutoComplete = MakeLabel(PanelAutoComplete, "CaptionAutoComplete", "Namen");
    Panel22 = MakeLabel(PanelAutoComplete, "Panel22", "x");
    Panel22->setAlignment(Qt::AlignCenter);
    ListeVorschlagNamen = Named(new QListWidget(PanelAutoComplete), "ListeVorschlagNamen");
    ListeVorschlagNamen->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeVorschlagNamen->setSortingEnabled(false);
    // The panel stays hidden until ShowNameSuggestions has entries to offer.
    PanelAutoComplete->hide();
}

void TFormTiteldaten::PlaceControls() {
    setFixedSize(kFormWidth, kFormHeight);
    QWidget* previous = nullptr;
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        // Placed by spec.input, not by loop position, so the spec order only decides the tab
        // order.
        const InputPlace place = kInputPlaces[spec.input];
        const int top = RowTop(place.row);
        QWidget* input = spec.input == kInputTyp ? static_cast<QWidget*>(EingabeTyp)
                                                 : static_cast<QWidget*>(inputs_[spec.input]);
        QLabel* label = labels_[spec.input];
        switch (place.span) {
            case Span::kFull:
                label->setGeometry(kLabelLeft, top, kLabelWidth, kRowHeight);
                input->setGeometry(kInputLeft, top, kFullWidth, kRowHeight);
                break;
            case Span::kLeft:
                label->setGeometry(kLabelLeft, top, kLabelWidth, kRowHeight);
                input->setGeometry(kInputLeft, top, kHalfWidth, kRowHeight);
                break;
            case Span::kRight:
                label->setGeometry(kRightLabelLeft, top, kRightLabelWidth, kRowHeight);
                input->setGeometry(kRightInputLeft, top, kRightInputWidth, kRowHeight);
                break;
        }
        if (previous != nullptr) {
            // Each control follows the one of the previous spec in the tab chain.
            setTabOrder(previous, input);
        }
        previous = input;
    }
    // The year button stands left of the year input, inside its half of the row.
    const QRect year = EingabeJahr->geometry();
    // The year's left half is x 110, width 200. The button takes x 110 to 170, and after a 5-pixel
    // gap the input takes x 175 with width 200 - 60 - 5 = 135.
    ButtonJahrEintragen->setGeometry(year.left(), year.top(), kYearButtonWidth, kRowHeight);
    EingabeJahr->setGeometry(year.left() + kYearButtonWidth + 5, year.top(),
                             year.width() - kYearButtonWidth - 5, kRowHeight);

    Label36->setGeometry(kInputLeft, RowTop(12), kFullWidth, kRowHeight);
    const int buttonTop = RowTop(13);
    int left = kInputLeft;
    for (QPushButton* button : {BitBtn2, Button3, Button2, Button1}) {
        // The four buttons stand at x 110, 240, 370 and 500, each 120 wide, so the last ends at
        // 620.
        button->setGeometry(left, buttonTop, 120, 28);
        left += 130;
    }
    // Tab from the last input, the type, leads to the save button.
    setTabOrder(previous, Button1);

    // This default place sits under the author row; every ShowNameSuggestions moves the panel
    // through PlaceSuggestionPanel.
    PanelAutoComplete->setGeometry(kInputLeft + 25, RowTop(1), kPanelWidth, 250);
    CaptionAutoComplete->setGeometry(4, 0, kPanelWidth - 28, kPanelTitleHeight);
    // The closing "x" occupies the title bar's right end, from x 218 to 238 of the 240-pixel
    // panel.
    Panel22->setGeometry(kPanelWidth - 22, 0, 20, kPanelTitleHeight);
    ListeVorschlagNamen->setGeometry(0, kPanelTitleHeight, kPanelWidth, 250 - kPanelTitleHeight);
}

void TFormTiteldaten::PlaceSuggestionPanel(SuggestionKind kind) {
    QPoint topLeft;
    int height = 0;
    switch (kind) {
        case SuggestionKind::kAutoren:
            // The author input is at (110, 12), so the panel opens at (135, 42), just below the
            // 24-pixel input.
            topLeft = EingabeAutor->geometry().topLeft() + QPoint(25, 30);
            height = 250;
            break;
        case SuggestionKind::kHerausgeber:
            // Under the editors input, as the authors' panel stands under theirs.
            topLeft = EingabeHerausgeber->geometry().topLeft() + QPoint(25, 30);
            height = 150;
            break;
        case SuggestionKind::kZeitschriften:
            // The journal input is at (110, 204) in row 6, so the panel opens at (290, 154).
            topLeft = EingabeZeitschrift->geometry().topLeft() + QPoint(180, -50);
            height = 200;
            break;
        case SuggestionKind::kVerlage:
            // Sammelband stands in row 8 (y 268), so the publisher and place panels start at y
            // 218. The publisher panel starts at x 400 - 20 = 380, and the place panel at the
            // publisher's x 110.
            topLeft = QPoint(EingabeOrt->x() - 20, EingabeSammelband->y() - 50);
            height = 150;
            break;
        case SuggestionKind::kOrt:
            topLeft = QPoint(EingabeVerlag->x(), EingabeSammelband->y() - 50);
            height = 150;
            break;
    }
    PanelAutoComplete->setGeometry(topLeft.x(), topLeft.y(), kPanelWidth, height);
    // The list always fills the panel below its 20-pixel title.
    ListeVorschlagNamen->setGeometry(0, kPanelTitleHeight, kPanelWidth, height - kPanelTitleHeight);
}

}  // namespace tq
