/*
 * Runs the cross-reference dialog. It lists hits from the program state and hands the chosen one
 * to the main window, either as a link at the editor's caret or as a node for the outline. Each
 * opening sets mode_, clears the controls and loads the recent items through
 * QuerverweisAllesZeigenClick, and typing in the search box replaces hits_ with a search. hits_ is
 * the table behind the list: SortAndFillHitList sorts it in place and adds one row per hit, so row
 * n of QListe is hit n. SelectedHit and QListeClick rely on that match. Each control's handler
 * runs through Handled with seams_.
 */
#include "notes/gui/form_querverweis.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "base/run_handler.h"
#include "platform/form_building.h"
#include "platform/one_line_label.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// These four values set the outline mode's place. For a main window at (0,0) that is 1200 high,
// with an outline 300 wide, OpenForOutline sets the geometry (350, 280, 400, 800).
constexpr int kOutlineModeTopOffset = 280;
constexpr int kOutlineModeLeftGap = 50;
constexpr int kOutlineModeHeightLess = 400;
constexpr int kOutlineModeWidth = 400;

}  // namespace

// The flags give a title bar with only a close button and keep the dialog above other windows. It
// is non-modal, so the main window stays usable while it is open.
TQVerweis::TQVerweis(ProgramState& state, Seams& seams, CrossReferenceWindow& window,
                     QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      state_(state),
      seams_(seams),
      window_(window) {
    setObjectName(QStringLiteral("QVerweis"));
    setWindowTitle(QStringLiteral("Notizen suchen"));
    setModal(false);

    Label1 = MakeLabel(this, "Label1", "suche:");
    QSuche = Named(new QLineEdit(this), "QSuche");
    QuerverweisAllesZeigen =
        MakeImage(this, "QuerverweisAllesZeigen", "close", "Suche löschen (alle anzeigen)", 16);
    LabelTrefferzahl = MakeLabel(this, "LabelTrefferzahl", "");
    // One line, so that the list never moves under the pointer between two clicks.
    AnzeigeTitel = Named(new OneLineLabel(this), "AnzeigeTitel");
    QFont bold = AnzeigeTitel->font();
    bold.setBold(true);
    AnzeigeTitel->setFont(bold);
    QListe = Named(new QListWidget(this), "QListe");
    QListe->setFont(QFont(QStringLiteral("Arial")));
    ButtonAnlegen = MakeButton(this, "ButtonAnlegen", "Querverweis anlegen");
    ButtonGliedern = MakeButton(this, "ButtonGliedern", "Notiz gliedern");
    OptionSortAlphabet = MakeCheckBox(this, "OptionSortAlphabet", "A-Z");
    Button1 = MakeButton(this, "Button1", "schließen");
    // Enter belongs to the search box; no button is pressed for it.
    for (QPushButton* button : {ButtonAnlegen, ButtonGliedern, Button1}) {
        button->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeRow({Label1, QSuche, QuerverweisAllesZeigen}));
    layout->addWidget(LabelTrefferzahl);
    layout->addWidget(AnzeigeTitel);
    layout->addWidget(QListe, 1);
    // One of the two action buttons is shown, in the same place.
    layout->addLayout(MakeRow({ButtonAnlegen, ButtonGliedern, OptionSortAlphabet, Button1}));
    // Link mode is the default. OpenForOutline swaps which of the two buttons is shown.
    ButtonGliedern->hide();

    // Every key release in the search box runs the search again, and the key itself is ignored.
    OnKeyUp(QSuche, Handled(seams_, [this](int) { QSucheKeyUp(); }));
    OnClick(QuerverweisAllesZeigen, Handled(seams_, [this] { QuerverweisAllesZeigenClick(); }));
    connect(OptionSortAlphabet, &QCheckBox::clicked, this,
            Handled(seams_, [this] { OptionSortAlphabetClick(); }));
    connect(QListe, &QListWidget::itemClicked, this, Handled(seams_, [this] { QListeClick(); }));
    connect(QListe, &QListWidget::itemDoubleClicked, this,
            Handled(seams_, [this] { QListeDblClick(); }));
    connect(ButtonAnlegen, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonAnlegenClick(); }));
    connect(ButtonGliedern, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonGliedernClick(); }));
    connect(Button1, &QPushButton::clicked, this, Handled(seams_, [this] { Button1Click(); }));
}

// The handlers are stopped in this body, which runs before QDialog's destructor deletes the child
// controls.
TQVerweis::~TQVerweis() {
    StopHandlingControls(this);
}

void TQVerweis::ClearForOpening() {
    QSuche->clear();
    LabelTrefferzahl->clear();
    AnzeigeTitel->SetFullText(QString());
    QListe->clear();
}

// show() comes before the clearing, and showEvent places the dialog by the window's rule.
void TQVerweis::OpenForLinks() {
    mode_ = Mode::kLink;
    setWindowTitle(QStringLiteral("Querverweise (F9)"));
    ButtonAnlegen->show();
    ButtonGliedern->hide();
    show();
    ClearForOpening();
    QuerverweisAllesZeigenClick();
}

// A second press of the key hides a shown dialog instead of opening it again.
void TQVerweis::ToggleForLinks() {
    if (isVisible()) {
        hide();
        return;
    }
    window_.CommitEditedText();
    OpenForLinks();
}

void TQVerweis::ToggleForOutline() {
    if (isVisible()) {
        hide();
        return;
    }
    OpenForOutline();
}

void TQVerweis::OpenForOutline() {
    mode_ = Mode::kOutline;
    setWindowTitle(QStringLiteral("Gliedern"));
    // show() runs first, so showEvent's placement happens before the setGeometry below puts the
    // dialog beside the outline. In the other order, the window's rule would win.
    show();
    const QRect main = window_.MainWindowBounds();
    setGeometry(main.left() + window_.OutlineWidth() + kOutlineModeLeftGap,
                main.top() + kOutlineModeTopOffset, kOutlineModeWidth,
                main.height() - kOutlineModeHeightLess);
    ClearForOpening();
    QuerverweisAllesZeigenClick();
    ButtonAnlegen->hide();
    ButtonGliedern->show();
}

// When SplitCrossReferenceQuery gives no query, the list and the count stay as they were.
void TQVerweis::QSucheKeyUp() {
    const std::optional<CrossReferenceQuery> query =
        SplitCrossReferenceQuery(QSuche->text().toStdString());
    if (!query) {
        return;
    }
    QListe->clear();
    hits_ = SearchCrossReferenceHits(state_, *query);
    // The count leaves out one entry of the table, so six entries in hits_ show "5 Treffer".
    LabelTrefferzahl->setText(QString::number(hits_.size() - 1) + QStringLiteral(" Treffer"));
    QListe->setStyleSheet(QStringLiteral("QListWidget::item { height: 16px; }"));
    SortAndFillHitList(OptionSortAlphabet->isChecked() ? CrossReferenceOrder::kTitle
                                                       : CrossReferenceOrder::kTime);
}

// The list is reset to the recent items, and the search box is cleared so that it matches the
// list.
void TQVerweis::QuerverweisAllesZeigenClick() {
    QSuche->clear();
    QListe->clear();
    hits_ = RecentCrossReferenceHits(state_);
    // The recent items come newest first, whatever the box says.
    SortAndFillHitList(CrossReferenceOrder::kTime);
    QSuche->setFocus();
}

// hits_ itself is sorted, not only the rows, which keeps each row index equal to its hit index.
void TQVerweis::SortAndFillHitList(CrossReferenceOrder order) {
    QListe->clear();
    SortCrossReferenceHits(hits_, order);
    for (const CrossReferenceHit& hit : hits_) {
        QListe->addItem(QString::fromStdString(CrossReferenceListRow(hit)));
    }
    // QListWidget::item returns null for a row out of range, and then the list does not scroll.
    if (QListWidgetItem* first = QListe->item(FirstTitledHit(hits_))) {
        QListe->scrollToItem(first, QAbstractItemView::PositionAtTop);
    }
    const QRect main = window_.MainWindowBounds();
    // The height comes from the hit count, the main window's top and height, and the dialog's top.
    // When no value comes back, the size is kept.
    if (const std::optional<int> height = CrossReferenceDialogHeight(
            static_cast<int>(hits_.size()), main.top(), main.height(), geometry().top())) {
        resize(width(), *height);
    }
}

void TQVerweis::OptionSortAlphabetClick() {
    SortAndFillHitList(OptionSortAlphabet->isChecked() ? CrossReferenceOrder::kTitle
                                                       : CrossReferenceOrder::kTime);
}

// currentRow can stay set while nothing is selected, for example after ButtonAnlegenClick clears
// the selection. This is why selectedItems is checked as well.
const CrossReferenceHit* TQVerweis::SelectedHit() const {
    const int line = QListe->currentRow();
    if (line < 0 || QListe->selectedItems().isEmpty() || line >= static_cast<int>(hits_.size()) ||
        hits_[static_cast<size_t>(line)].IsEmpty()) {
        return nullptr;
    }
    return &hits_[static_cast<size_t>(line)];
}

// The clicked line's full title goes into the one-line label, even for an empty hit.
void TQVerweis::QListeClick() {
    const int line = QListe->currentRow();
    if (line >= 0 && line < static_cast<int>(hits_.size())) {
        AnzeigeTitel->SetFullText(QString::fromStdString(hits_[static_cast<size_t>(line)].title));
    }
}

// In outline mode a double click does nothing.
void TQVerweis::QListeDblClick() {
    if (mode_ == Mode::kLink) {
        ButtonAnlegenClick();
    }
}

// Clearing the selection afterwards makes a second press do nothing until a line is chosen again,
// so one choice writes one link.
void TQVerweis::ButtonAnlegenClick() {
    const CrossReferenceHit* hit = SelectedHit();
    if (hit == nullptr) {
        return;
    }
    const std::string link = CrossReferenceLink(*hit);
    window_.InsertLinkAtEditorCaret(link);
    QListe->clearSelection();
}

// The selection stays after the node is added, so the same hit can be added again.
void TQVerweis::ButtonGliedernClick() {
    const CrossReferenceHit* hit = SelectedHit();
    if (hit == nullptr) {
        return;
    }
    if (!window_.OutlineTabShown()) {
        seams_.ShowMessageBubble("Oops... Bitte wechseln Sie in die Gliederungsansicht");
        return;
    }
    window_.AddOutlineNode(CrossReferenceNodeText(*hit));
}

// close() hides this dialog, which stays for the next opening. The editor gets the focus back
// first.
void TQVerweis::Button1Click() {
    window_.FocusEditor();
    close();
}

// Only Escape is acted on. Other keys go on to QDialog when the handler succeeds.
void TQVerweis::FormKeyUp(int key) {
    if (key == Qt::Key_Escape) {
        close();
    }
}

// Each showing is placed by the window's rule after the base handling. OpenForOutline sets its own
// place after this.
void TQVerweis::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setGeometry(window_.CrossReferenceDialogPlace());
}

void TQVerweis::keyReleaseEvent(QKeyEvent* event) {
    // A key whose handling failed goes no further.
    if (RunHandler(seams_, [this, event] { FormKeyUp(event->key()); })) {
        QDialog::keyReleaseEvent(event);
    }
}

}  // namespace tq
