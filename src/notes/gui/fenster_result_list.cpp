#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include "platform/rich_text_memo.h"

#include "app/gui/fenster.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/result_list_delegate.h"
#include "notes/gui/search_tab.h"
#include "notes/result_list.h"
#include "platform/string_grid.h"
#include "platform/widget_events.h"
#include "storage/record_accessors.h"

namespace tq {

namespace {

constexpr int kTitleColumn = 3;
// What a row dragged out of the list carries: its row number. The outline takes the current
// item on a drop, so the row only tells where the drag came from.
const QString kResultRowMimeType = QStringLiteral("application/x-tarvelinquist-result-row");

}  // namespace

void TFenster::ConnectResultList() {
    List()->setItemDelegate(new ResultListDelegate(
        state_, [this] { return CurrentResultListLook(); }, List()));
    StringGridModel* cells = List()->Cells();
    cells->dragTypes = {kResultRowMimeType};
    cells->dragData = [](int row) {
        auto* data = new QMimeData;
        data->setData(kResultRowMimeType, QByteArray::number(row));
        return data;
    };

    connect(List(), &StringGrid::Clicked, this,
            [this](Qt::KeyboardModifiers modifiers) { ListeClick(modifiers); });
    connect(List(), &StringGrid::MouseDown, this,
            [this](Qt::MouseButton button, QPoint position) { ListeMouseDown(button, position); });
    connect(List(), &StringGrid::MouseUp, this,
            [this](Qt::MouseButton button, QPoint position) { ListeMouseUp(button, position); });
}

ResultListLook TFenster::CurrentResultListLook() const {
    return {SeiteVolltextsuche->ListDetailsShown(),
            SearchBox()->text(),
            List()->width(),
            List()->font().pointSize(),
            ImagePinVoll->pixmap(),
            ImageSternVoll->pixmap(),
            ListSelectionColour};
}

bool TFenster::ListRecentItems() {
    const int listed = tq::ListRecentItems(state_, SeiteVolltextsuche->OnlyStarredShown());
    SeiteVolltextsuche->ShowResultRows(listed + 2);
    // Only a note is shown by its title; a reference in row 0 waits for the refresh.
    if (!List()->Cell(kTitleColumn, 0).isEmpty() && state_.ResultList.Cell(0, kListKind) == "N") {
        ShowNote(state_.ResultList.Cell(0, kListTitle));
    }
    SeiteVolltextsuche->TrimEmptyTrailingGridRows();
    return true;
}

void TFenster::BringCurrentItemToTop(const std::string& title) {
    const int rows = tq::BringCurrentItemToTop(state_, title, List()->RowCount());
    List()->SetRowCount(rows);
    SeiteVolltextsuche->CopyListTitlesToGrid();
    List()->viewport()->update();
    List()->SetRow(0);
}

void TFenster::AlleAnzeigenClick() {
    if (state_.EditorTextChanged) {
        PanelFeldInhalt->CommitEditorText();
    }
    SearchBox()->clear();
    SeiteVolltextsuche->UpdateHitCountLabel();
    ListRecentItems();
    SeiteVolltextsuche->HideCombinedKeywords();
    if (Registerkarten->currentWidget() == IdeenSeite &&
        RegisterSuche->currentWidget() == SeiteVolltextsuche) {
        SearchBox()->setFocus();
        state_.FocusTarget = FocusControl::kSuchEingabe;
    }
    RestartRefreshTimer();
}

void TFenster::ListeClick(Qt::KeyboardModifiers modifiers) {
    if (RegisterSuche->currentWidget() == SeiteGliederung) {
        SeiteGliederung->GreySelection();
    }
    Timer->stop();
    const int selected = List()->Row();
    if (modifiers.testFlag(Qt::ShiftModifier) && selected >= 0 && selected < kResultListRows &&
        ResultRowInUse(state_, selected)) {
        // The shown item is still the one from before the click: link it with the clicked one.
        const std::string clicked = state_.ResultList.Cell(selected, kListKind) +
                                    state_.ResultList.Cell(selected, kListTableRow);
        const bool noteShown = state_.ViewMode == ViewKind::kNote;
        if (noteShown || state_.ViewMode == ViewKind::kReference) {
            std::string shown(ListKindLetter(state_.ViewMode));
            shown +=
                std::to_string(noteShown ? FindNoteRowByNumber(state_, state_.CurrentNoteNumber)
                                         : FindReferenceRowById(state_, state_.CurrentReferenceId));
            PanelFeldInhalt->LinkItemsMutually(shown, clicked);
        }
    }
    EnableRefreshTimer();
    const bool keyless = selected < 0 || selected >= kResultListRows ||
                         state_.ResultList.Cell(selected, kListKey).empty();
    if (keyless) {
        List()->SetRow(0);
    }
    state_.FocusTarget = FocusControl::kListe;
}

void TFenster::ListeMouseDown(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) {
        PopupListePopup(List(), List()->viewport()->mapToGlobal(position));
        return;
    }
    // The grid itself starts dragging the row once the mouse moves with the button held.
    Timer->stop();
}

void TFenster::ListeMouseUp(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) {
        List()->SetRow(List()->rowAt(position.y()));
    }
}

void TFenster::PopupListePopup(QWidget* openedOn, QPoint globalPosition) {
    const bool onEditor = openedOn == PanelFeldInhalt->Editor();
    MenuPopupKopieren->setVisible(onEditor);
    MenuPopupEinfuegen->setVisible(onEditor);
    MenueLock->setVisible(true);
    PopupListe->popup(globalPosition);
}

StringGrid* TFenster::List() const {
    return SeiteVolltextsuche->List();
}

QLineEdit* TFenster::SearchBox() const {
    return SeiteVolltextsuche->SearchBox();
}

bool TFenster::MainPageShown() const {
    return Registerkarten->currentWidget() == IdeenSeite;
}

void TFenster::StopRefresh() {
    Timer->stop();
}

void TFenster::RestartRefresh() {
    RestartRefreshTimer();
}

void TFenster::EnableRefresh() {
    EnableRefreshTimer();
}

void TFenster::ShowAllItems() {
    AlleAnzeigenClick();
}

void TFenster::ArrangeForListLook() {
    ArrangeMainLayout();
}

void TFenster::ChangeListFontSize(int size) {
    SetListFontSize(size);
}

}  // namespace tq
