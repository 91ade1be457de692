/*
 * Builds the search tab's single column: the search row, the hidden combined-keyword panel, the
 * hit count, the result grid, and the option row with its paging arrows. Each control's events go
 * through Handled to a handler method. A search fills state_.ResultList through SearchResultList;
 * the grid is then sized to the hits and given their list titles. Refresh timing, layout, focus
 * target and font size belong to the SearchTabWindow, which the handlers call.
 */
#include "notes/gui/search_tab.h"
#include "notes/gui/search_texts_ahead.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "base/run_handler.h"
#include "notes/gui/search_texts_ahead.h"
#include "notes/result_list.h"
#include "notes/search.h"
#include "platform/form_building.h"
#include "platform/hover_highlight.h"
#include "platform/string_grid.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// Rows that one page of the list moves: those that fit, less one that stays in view.
int ListPageStep(const StringGrid& list) {
    // The max guards against a zero row height; for example, a height of 200 and rows of 18 give
    // 200 / 18 = 11 rows, so a page moves 10.
    return list.height() / std::max(list.DefaultRowHeight(), 1) - 1;
}

}  // namespace

// Every widget is made before BuildPopupMenu and the Connect calls, since those connect to the
// stored pointers. BuildPopupMenu must come before ConnectResultList, which connects the menu's
// actions.
SearchTab::SearchTab(ProgramState& state, Seams& seams, SearchTabWindow& window, QWidget* parent)
    : QWidget(parent), state_(state), seams_(seams), window_(window) {
    setObjectName(QStringLiteral("SeiteVolltextsuche"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);

    QLabel* searchCaption = MakeLabel(this, "LabelSuchen", "suchen:");
    QLabel* combine = MakeImage(this, "Image5", "keyword_combine");
    SuchEingabe = Named(new QLineEdit(this), "SuchEingabe");
    QLabel* alles = MakeImage(this, "Alles", "close", "Suche löschen (alle anzeigen)", 16);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchCaption);
    searchRow->addWidget(combine);
    searchRow->addWidget(SuchEingabe, 1);
    searchRow->addWidget(alles);
    column->addLayout(searchRow);

    PanelKombinierterSchlagwoerter = MakePanel(this, "PanelKombinierterSchlagwoerter");
    auto* combined = new QVBoxLayout(PanelKombinierterSchlagwoerter);
    combined->setContentsMargins(0, 0, 0, 0);
    ListeKombinierterSchlagwoerter =
        Named(new QListWidget(PanelKombinierterSchlagwoerter), "ListeKombinierterSchlagwoerter");
    combined->addWidget(ListeKombinierterSchlagwoerter);
    // Stays hidden until Image5Click shows it, so HeightBesideList does not count it at start.
    PanelKombinierterSchlagwoerter->hide();
    column->addWidget(PanelKombinierterSchlagwoerter);

    LabelTrefferzahl = MakeLabel(this, "LabelTrefferzahl", "");
    column->addWidget(LabelTrefferzahl);

    Liste = Named(new StringGrid(5, this), "Liste");
    // With both scroll bars off, the list is moved by the top, back and forward images, the keys
    // and the wheel.
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setFrameShape(QFrame::NoFrame);
    column->addWidget(Liste);

    OptionListeDetails = MakeCheckBox(this, "OptionListeDetails", "Details");
    OptionNurMarkierteZeigen = MakeCheckBox(this, "OptionNurMarkierteZeigen", "nur *");
    OptionAlphaSortIdee = MakeCheckBox(this, "OptionAlphaSortIdee", "A-Z");
    QLabel* top = MakeImage(this, "IconDateiVerweisKlein1", "list_top", "Anfang der Liste");
    QLabel* back = MakeImage(this, "IconDateiVerweisKlein2", "list_up", "Liste zurückscrollen");
    QLabel* forward =
        MakeImage(this, "IconDateiVerweisKlein3", "list_down", "Liste weiterscrollen");
    auto* options = new QHBoxLayout;
    options->addWidget(OptionListeDetails);
    options->addWidget(OptionNurMarkierteZeigen);
    options->addWidget(OptionAlphaSortIdee);
    options->addStretch();
    // Each arrow image is moved into a panel of its own with a 2-pixel margin, so the holder's
    // layout places it; the image itself gets the hover highlight.
    for (QLabel* scroll : {top, back, forward}) {
        QFrame* holder = MakePanel(this, "");
        auto* inner = new QHBoxLayout(holder);
        inner->setContentsMargins(2, 2, 2, 2);
        scroll->setParent(holder);
        inner->addWidget(scroll);
        options->addWidget(holder);
        AddHoverHighlight(scroll);
    }
    column->addLayout(options);
    // The closing stretch keeps the rows packed at the top; HeightBesideList skips it as empty.
    column->addStretch();

    BuildPopupMenu();
    Connect(alles, top, back, forward);
    ConnectCombinedKeywords(combine);
    ConnectResultList();
}

void SearchTab::BuildSearchTextsAhead(SearchTextBuild::RowCallback beforeStoring) {
    textsAhead_ = new SearchTextsAhead(state_, std::move(beforeStoring), this);
}

SearchTab::~SearchTab() {
    StopHandlingControls(this);
}

void SearchTab::Connect(QLabel* alles, QLabel* top, QLabel* back, QLabel* forward) {
    connect(Liste, &StringGrid::KeyUp, this, Handled(seams_, [this](int key) { ListeKeyUp(key); }));
    connect(Liste, &StringGrid::Entered, this, Handled(seams_, [this] { ListeMouseEnter(); }));
    connect(Liste, &StringGrid::Wheel, this,
            Handled(seams_, [this](int delta, Qt::KeyboardModifiers modifiers, bool* handled) {
                ListeMouseWheel();
                // Ctrl with the wheel sizes the list's font instead of scrolling.
                if (modifiers.testFlag(Qt::ControlModifier) && delta != 0) {
                    *handled = true;
                    // A wheel turned down (negative delta) makes the font one point smaller; for
                    // example, 10 becomes 9 through the window.
                    delta < 0 ? ListeMouseWheelDown() : ListeMouseWheelUp();
                }
            }));

    OnClick(alles, Handled(seams_, [this] { AlleAnzeigenClick(); }));
    OnClick(top, Handled(seams_, [this] { ButtonListeAnfangClick(); }));
    OnClick(back, Handled(seams_, [this] { ButtonListeZurueckClick(); }));
    OnClick(forward, Handled(seams_, [this] { ButtonListeVorClick(); }));
    connect(OptionListeDetails, &QCheckBox::toggled, this,
            Handled(seams_, [this] { OptionListeDetailsChange(); }));

    // A click in the search box runs the search for what it holds.
    OnClick(SuchEingabe, Handled(seams_, [this] { SuchEingabeClick(); }));
    OnKeyDown(SuchEingabe, Handled(seams_, [this](int key) { SuchEingabeKeyDown(key); }));
    // The released key is ignored; only the box's text matters.
    OnKeyUp(SuchEingabe, Handled(seams_, [this](int) { SuchEingabeKeyUp(); }));
    connect(OptionNurMarkierteZeigen, &QCheckBox::toggled, this,
            Handled(seams_, [this] { OptionNurMarkierteZeigenChange(); }));
    connect(OptionAlphaSortIdee, &QCheckBox::toggled, this,
            Handled(seams_, [this] { OptionAlphaSortIdeeChange(); }));
}

bool SearchTab::ListDetailsShown() const {
    return OptionListeDetails->isChecked();
}

void SearchTab::SetListDetailsShown(bool shown) {
    OptionListeDetails->setChecked(shown);
}

bool SearchTab::OnlyStarredShown() const {
    return OptionNurMarkierteZeigen->isChecked();
}

void SearchTab::SetAlphabeticalSort(bool alphabetical) {
    OptionAlphaSortIdee->setChecked(alphabetical);
}

void SearchTab::HideCombinedKeywords() {
    if (PanelKombinierterSchlagwoerter->isHidden()) {
        return;
    }
    PanelKombinierterSchlagwoerter->hide();
    // The result list takes back the room of the panel.
    window_.ArrangeForListLook();
}

// SearchResultList fills state_.ResultList and returns how many rows it filled. With zero hits,
// the grid and hit count keep showing the previous results.
void SearchTab::SuchEingabeClick() {
    const std::string query = SuchEingabe->text().toStdString();
    const int filled = SearchResultList(
        state_, query, {OptionNurMarkierteZeigen->isChecked(), OptionAlphaSortIdee->isChecked()});
    if (filled == 0) {
        return;
    }
    // One row beyond the hits is asked for, then cut if its title is empty; for example, 7 hits
    // give 8 grid rows, trimmed back to 7.
    ShowResultRows(filled + 1);
    TrimEmptyTrailingGridRows();
    // The hit count belongs to the main page, so it is left alone while another page is shown.
    if (window_.MainPageShown()) {
        UpdateHitCountLabel();
    }
}

void SearchTab::SuchEingabeKeyDown(int key) {
    window_.StopRefresh();
    if (!window_.MainPageShown()) {
        seams_.ShowTimedMessage("Suchanfrage --> Wechsel zur Registerkarte \"Start\"", 1);
    }
    // Up and Down move the grid's selection while typing stays in the box.
    if (key == Qt::Key_Down) {
        Liste->SetRow(Liste->Row() + 1);
    } else if (key == Qt::Key_Up) {
        Liste->SetRow(Liste->Row() - 1);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
               SuchEingabe->text().toUtf8().size() > 1) {
        SuchEingabeClick();
    }
    // Whatever key was pressed, the refresh hands the focus back to the search box.
    window_.SetFocusTarget(FocusControl::kSuchEingabe);
}

void SearchTab::SuchEingabeKeyUp() {
    // The refresh is stopped while the keyword offer changes and begun anew after, so it counts
    // from the last key released.
    window_.StopRefresh();
    OfferKeywordsForLetter();
    window_.RestartRefresh();
}

void SearchTab::OptionNurMarkierteZeigenChange() {
    const QString query = SuchEingabe->text();
    if (query.isEmpty()) {
        // "#tag#" is part of every starred text, so "tag" finds them all.
        SuchEingabe->setText(QStringLiteral("tag"));
        SuchEingabeClick();
    } else if (query == QStringLiteral("tag")) {
        AlleAnzeigenClick();
    } else {
        SuchEingabeClick();
    }
}

void SearchTab::OptionAlphaSortIdeeChange() {
    // The search runs again under the new order before the choice is stored.
    SuchEingabeClick();
    state_.Settings.SetSettingBool("optionalphasortidee", OptionAlphaSortIdee->isChecked());
}

void SearchTab::OptionListeDetailsChange() {
    // EnableRefresh starts the refresh unless it is already running. Then the choice is stored,
    // the window lays out the list again for the changed row height, and the focus returns to the
    // search box.
    window_.EnableRefresh();
    state_.Settings.SetSettingBool("optionlistedetails", OptionListeDetails->isChecked());
    window_.ArrangeForListLook();
    SuchEingabe->setFocus();
}

void SearchTab::ButtonListeAnfangClick() {
    Liste->SetTopRow(0);
}

void SearchTab::ButtonListeVorClick() {
    // Moves down by one page, from the current top row.
    Liste->SetTopRow(Liste->TopRow() + ListPageStep(*Liste));
}

void SearchTab::ButtonListeZurueckClick() {
    const int step = ListPageStep(*Liste);
    const int top = Liste->TopRow();
    // The top stops at row 0; for example, with a step of 10, a top of 15 becomes 5, and a top of
    // 8 or 10 becomes 0.
    Liste->SetTopRow(top > step ? top - step : 0);
}

void SearchTab::ListeKeyUp(int key) {
    // Only Up and Down, which move the selection, restart the deferred refresh; other keys leave
    // it running as it was.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        window_.RestartRefresh();
    }
}

void SearchTab::ListeMouseWheel() {
    // The list takes the focus so that keys after the wheel go to it.
    Liste->setFocus();
    window_.RestartRefresh();
}

void SearchTab::ListeMouseWheelDown() {
    // The size goes through the window, so what follows the list's font changes with it.
    window_.ChangeListFontSize(Liste->font().pointSize() - 1);
}

void SearchTab::ListeMouseWheelUp() {
    window_.ChangeListFontSize(Liste->font().pointSize() + 1);
}

void SearchTab::ListeMouseEnter() {
    window_.SetFocusTarget(FocusControl::kListe);
}

void SearchTab::UpdateHitCountLabel() {
    // The label's wording depends on whether the search box is empty.
    LabelTrefferzahl->setText(
        QString::fromStdString(HitCountLabel(state_, SuchEingabe->text().isEmpty())));
}

void SearchTab::ShowResultRows(int rows) {
    // The grid first drops to one row with row 0 selected, so a selection from the previous list
    // is not carried into the new one.
    Liste->SetRowCount(1);
    Liste->SetRow(0);
    // The count is capped at kResultListRows; below the cap, for example, 8 rows stay 8.
    Liste->SetRowCount(std::min(rows, kResultListRows));
    CopyListTitlesToGrid();
    Liste->SetRow(0);
}

void SearchTab::CopyListTitlesToGrid() {
    for (int row = 0; row < Liste->RowCount(); ++row) {
        // Only the title column gets text from the list; the delegate draws the rest of each row.
        Liste->SetCell(kTitleColumn, row,
                       QString::fromStdString(state_.ResultList.Cell(row, kListTitle)));
    }
}

void SearchTab::TrimEmptyTrailingGridRows() {
    // The tq:: qualifier reaches the free function, which returns how many rows to keep; an
    // unqualified name would find this member.
    Liste->SetRowCount(tq::TrimEmptyTrailingGridRows(state_, Liste->RowCount()));
}

}  // namespace tq
