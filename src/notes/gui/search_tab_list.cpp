/*
 * Wires and drives the result list: the row delegate, the drag data, the popup menu, clicks, and
 * listing the recent items. It also holds the thin accessors the window uses for the search box
 * and the grid. Recent items come from a read made ahead by recentItemsAhead_, or one made on the
 * spot. tq::ListRecentItems writes them into state_.ResultList, and ShowResultRows copies their
 * titles into the grid. The delegate asks CurrentResultListLook at each paint, so a new query,
 * font or Details setting shows on the next repaint.
 */
#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <algorithm>
#include <optional>

#include "base/run_handler.h"
#include "notes/gui/marker_pictures.h"
#include "notes/gui/result_list_delegate.h"
#include "notes/gui/result_row_drag.h"
#include "notes/gui/search_tab.h"
#include "notes/result_list.h"
#include "notes/search_text.h"
#include "platform/form_building.h"
#include "platform/string_grid.h"
#include "storage/record_accessors.h"

namespace tq {

namespace {

// Past the end of any query: the caret goes behind the last character.
constexpr int kSearchBoxEnd = 1000;

}  // namespace

// Which of these actions can be seen is decided each time the menu opens, in PopupListePopup.
void SearchTab::BuildPopupMenu() {
    PopupListe = MakeMenu(this, "PopupListe");
    MenueLock = MakeAction(this, "MenueLock", "Schreibschutz an/aus");
    MenuPopupKopieren = MakeAction(this, "MenuPopupKopieren", "kopieren");
    MenuPopupEinfuegen = MakeAction(this, "MenuPopupEinfuegen", "einfügen");
    PopupListe->addActions({MenueLock, MenuPopupKopieren, MenuPopupEinfuegen});
}

void SearchTab::ConnectResultList() {
    // The marker pictures are loaded once here and kept for every paint.
    const MarkerPictures markers = LoadMarkerPictures();
    pinPicture_ = markers.pinOn;
    starPicture_ = markers.starOn;
    Liste->setItemDelegate(new ResultListDelegate(
        state_, [this] { return CurrentResultListLook(); }, Liste));
    StringGridModel* cells = Liste->Cells();
    // The outline takes the current item on a drop, so the row only tells where it came from.
    cells->dragTypes = {QString::fromLatin1(ResultRowMimeType())};
    // The drag data is built per row only when a drag starts.
    cells->dragData = [](int row) { return ResultRowDragData(row); };

    connect(Liste, &StringGrid::Clicked, this,
            Handled(seams_, [this](Qt::KeyboardModifiers modifiers) { ListeClick(modifiers); }));
    connect(Liste, &StringGrid::MouseDown, this,
            Handled(seams_, [this](Qt::MouseButton button, QPoint position) {
                ListeMouseDown(button, position);
            }));
    connect(Liste, &StringGrid::DragStarting, this, Handled(seams_, [this] { ListeDragStart(); }));
    connect(Liste, &StringGrid::MouseUp, this,
            Handled(seams_, [this](Qt::MouseButton button, QPoint position) {
                ListeMouseUp(button, position);
            }));
    connect(MenuPopupKopieren, &QAction::triggered, this,
            Handled(seams_, [this] { window_.CopyFromEditor(); }));
    connect(MenuPopupEinfuegen, &QAction::triggered, this,
            Handled(seams_, [this] { window_.PasteIntoEditor(); }));
    connect(MenueLock, &QAction::triggered, this,
            Handled(seams_, [this] { window_.SwitchEditorLock(); }));
}

ResultListLook SearchTab::CurrentResultListLook() const {
    // A snapshot taken at paint time; nothing in it is kept between paints.
    ResultListLook look;
    look.details = ListDetailsShown();
    look.searchText = SuchEingabe->text();
    look.listWidth = Liste->width();
    look.listFontSize = Liste->font().pointSize();
    look.pin = pinPicture_;
    look.star = starPicture_;
    look.selection = ListSelectionColour;
    return look;
}

bool SearchTab::ListRecentItems(const RecentItemsRead& read) {
    const int listed = tq::ListRecentItems(state_, OnlyStarredShown(), read);
    // Two rows beyond the listed ones are asked for and trimmed below; for example, 30 listed
    // items ask for 32 rows, subject to the cap in ShowResultRows.
    ShowResultRows(listed + 2);
    // Only a note is shown at once; a reference in row 0 waits for the refresh. The list's pass
    // over every record learnt what showing it needs, which would otherwise read every text once
    // more; no record changed in between.
    if (!Liste->Cell(kTitleColumn, 0).isEmpty() && state_.ResultList.Cell(0, kListKind) == "N") {
        window_.ShowListedNote(state_.ResultList.Cell(0, kListKey), read.links);
    }
    // Trimming comes after the note is shown, which reads only row 0.
    TrimEmptyTrailingGridRows();
    // Every path returns true.
    return true;
}

void SearchTab::ReadRecentItemsAhead() {
    recentItemsAhead_.StartWhenIdle();
}

void SearchTab::BringCurrentItemToTop(const std::string& title) {
    // The free function reorders the rows in state_ and returns how many remain; the grid takes
    // that count and the titles again.
    const int rows = tq::BringCurrentItemToTop(state_, title, Liste->RowCount());
    Liste->SetRowCount(rows);
    CopyListTitlesToGrid();
    // The viewport is repainted because the delegate draws from state_, which changed without a
    // cell edit.
    Liste->viewport()->update();
    Liste->SetRow(0);
}

void SearchTab::AlleAnzeigenClick() {
    // Edited text is written back first, so the read below sees it.
    if (state_.EditorTextChanged) {
        window_.CommitEditedText();
    }
    SuchEingabe->clear();
    // The hit count and the list both start from one read of all records, made ahead where the
    // records are still as they were then.
    std::optional<RecentItemsRead> read = recentItemsAhead_.Take();
    // Without a read made ahead, all records are read now.
    if (!read) {
        read = ReadRecentItems(state_);
    }
    // The hit count comes from the same read as the list, so the two agree.
    LabelTrefferzahl->setText(QString::fromStdString(HitCountLabelOf(read->used.Sum())));
    ListRecentItems(*read);
    HideCombinedKeywords();
    // The box takes the focus only where it can be seen: main page and search tab both shown.
    if (window_.MainPageShown() && window_.SearchTabShown()) {
        SuchEingabe->setFocus();
        window_.SetFocusTarget(FocusControl::kSuchEingabe);
    }
    window_.RestartRefresh();
}

void SearchTab::ListeClick(Qt::KeyboardModifiers modifiers) {
    if (window_.OutlineTabShown()) {
        // The outline grays its selection, since the list now holds the current choice.
        Q_EMIT ListTookTheSelection();
    }
    // The refresh stays stopped while items are linked and is enabled again after.
    window_.StopRefresh();
    const int selected = Liste->Row();
    // Shift-click links the clicked row's item with the item shown, if the row is in range and in
    // use.
    if (modifiers.testFlag(Qt::ShiftModifier) && selected >= 0 && selected < kResultListRows &&
        ResultRowInUse(state_, selected)) {
        // The shown item is still the one from before the click: link it with the clicked one.
        const std::string clicked = state_.ResultList.Cell(selected, kListKind) +
                                    state_.ResultList.Cell(selected, kListTableRow);
        const bool noteShown = state_.ViewMode == ViewKind::kNote;
        // Only a shown note or reference can be linked; in any other view the shift-click only
        // selects.
        if (noteShown || state_.ViewMode == ViewKind::kReference) {
            std::string shown(ListKindLetter(state_.ViewMode));
            shown +=
                std::to_string(noteShown ? FindNoteRowByNumber(state_, state_.CurrentNoteNumber)
                                         : FindReferenceRowById(state_, state_.CurrentReferenceId));
            window_.LinkItems(shown, clicked);
        }
    }
    window_.EnableRefresh();
    // A row out of range, or one without a key, is no item.
    const bool keyless = selected < 0 || selected >= kResultListRows ||
                         state_.ResultList.Cell(selected, kListKey).empty();
    if (keyless) {
        // Such a row sends the selection back to row 0.
        Liste->SetRow(0);
    }
    window_.SetFocusTarget(FocusControl::kListe);
}

void SearchTab::ListeMouseDown(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) {
        // A right click opens the popup at the pointer and returns, leaving the refresh running.
        PopupListePopup(Liste, Liste->viewport()->mapToGlobal(position));
        return;
    }
    // The grid itself starts dragging the row once the mouse moves with the button held.
    window_.StopRefresh();
}

// A drag is handled as a plain click: with no modifiers it never links, and the refresh runs at
// once.
void SearchTab::ListeDragStart() {
    ListeClick({});
    window_.RefreshNow();
}

void SearchTab::ListeMouseUp(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) {
        // Releasing the right button selects the row under the pointer.
        Liste->SetRow(Liste->rowAt(position.y()));
    }
}

void SearchTab::PopupListePopup(QWidget* openedOn, QPoint globalPosition) {
    // Copy and paste show only when the menu is opened on something other than the list; the lock
    // item always shows.
    const bool onEditor = openedOn != Liste;
    MenuPopupKopieren->setVisible(onEditor);
    MenuPopupEinfuegen->setVisible(onEditor);
    MenueLock->setVisible(true);
    PopupListe->popup(globalPosition);
}

void SearchTab::IndexNextRows(int rows) {
    tq::IndexNextRows(state_, rows);
}

QString SearchTab::QueryText() const {
    return SuchEingabe->text();
}

void SearchTab::ClearQuery() {
    SuchEingabe->clear();
}

void SearchTab::FocusSearchBox() {
    SuchEingabe->setFocus();
}

void SearchTab::FocusSearchBoxAtEnd() {
    // A box that cannot be seen in its window gets neither focus nor caret.
    if (SuchEingabe->isVisibleTo(window())) {
        SuchEingabe->setFocus();
        // The caret goes to the end of the text, up to 1000; for example, a 12-character query
        // puts it at 12.
        SuchEingabe->setCursorPosition(std::min(kSearchBoxEnd, int(SuchEingabe->text().size())));
    }
}

bool SearchTab::SearchBoxActive() const {
    // The window's focus widget is compared, not the tab's, so focus elsewhere in the window
    // counts as inactive.
    return window()->focusWidget() == SuchEingabe;
}

bool SearchTab::SearchBoxHidden() const {
    return SuchEingabe->isHidden();
}

bool SearchTab::ListActive() const {
    return window()->focusWidget() == Liste;
}

int SearchTab::CurrentRow() const {
    return Liste->Row();
}

int SearchTab::ListRowCount() const {
    return Liste->RowCount();
}

void SearchTab::ShowAllWithRowSelected(std::string_view kind, int column, std::string_view value) {
    // AlleAnzeigenClick leaves row 0 selected, which stays selected when nothing matches.
    AlleAnzeigenClick();
    // The scan stops at the first row not in use, since the used rows come first.
    for (int row = 0; row < kResultListRows && ResultRowInUse(state_, row); ++row) {
        if (state_.ResultList.Cell(row, kListKind) == kind &&
            state_.ResultList.Cell(row, column) == value) {
            // Only the first matching row is selected.
            SetCurrentRow(row);
            break;
        }
    }
}

void SearchTab::SetCurrentRow(int row) {
    Liste->SetRow(row);
}

void SearchTab::RepaintList() {
    Liste->viewport()->update();
}

int SearchTab::ListWidth() const {
    return Liste->width();
}

int SearchTab::ListColumnWidth(int column) const {
    return Liste->columnWidth(column);
}

void SearchTab::SetListColumnWidth(int column, int width) {
    Liste->setColumnWidth(column, width);
}

int SearchTab::ListFontSize() const {
    return Liste->font().pointSize();
}

void SearchTab::SetListFontSize(int size) {
    QFont font = Liste->font();
    font.setPointSize(size);
    Liste->setFont(font);
}

void SearchTab::FitListRows(int rowHeight, int height) {
    // Every row takes this height through the header's default section size.
    Liste->verticalHeader()->setDefaultSectionSize(rowHeight);
    Liste->setFixedHeight(height);
}

int SearchTab::HeightBesideList() const {
    // Assumes the layout is the QVBoxLayout made in the constructor.
    const QBoxLayout* column = qobject_cast<QBoxLayout*>(layout());
    const QMargins margins = column->contentsMargins();
    int height = margins.top() + margins.bottom();
    int shown = 0;
    for (int i = 0; i < column->count(); ++i) {
        QLayoutItem* item = column->itemAt(i);
        // Hidden widgets and the closing stretch take no room.
        if (item->isEmpty()) {
            continue;
        }
        ++shown;
        // The list itself is counted as shown, so it gets its spacing, but its height is not
        // added.
        if (item->widget() != Liste) {
            height += item->sizeHint().height();
        }
    }
    // One spacing between each pair of shown items; for example, search row, hit count, list and
    // options make 4 items, so 3 spacings.
    return height + std::max(0, shown - 1) * column->spacing();
}

const QObject* SearchTab::ListAsDragSource() const {
    return Liste;
}

void SearchTab::SetUpListColours() {
    ListSelectionColour = QColor(0xEA, 0xEA, 0xEA);
    Liste->setShowGrid(false);
    QPalette listColours = Liste->palette();
    listColours.setColor(QPalette::Highlight, ListSelectionColour);
    // Selected text keeps the normal text colour, so only the light grey background marks the row.
    listColours.setColor(QPalette::HighlightedText, listColours.color(QPalette::Text));
    Liste->setPalette(listColours);
    // The outline rule removes the focus rectangle around the current cell.
    Liste->setStyleSheet(QStringLiteral("QTableView { outline: 0; }"));
}

void SearchTab::SetUpListColumns() {
    // Column 0 is 25 pixels wide, columns 1 and 4 are collapsed to 0, column 2 is 2 pixels wide,
    // and the title column keeps the width it has.
    const int columnWidths[] = {25, 0, 2, Liste->columnWidth(kTitleColumn), 0};
    for (int column = 0; column < 5; ++column) {
        Liste->setColumnWidth(column, columnWidths[column]);
    }
}

}  // namespace tq
