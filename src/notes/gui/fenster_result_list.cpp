#include <QAction>
#include <QCheckBox>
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

// Rows that one page of the list moves: those that fit, less one that stays in view.
int ListPageStep(const StringGrid& list) {
    return list.height() / std::max(list.DefaultRowHeight(), 1) - 1;
}

}  // namespace

void TFenster::ConnectResultList() {
    Liste->setItemDelegate(new ResultListDelegate(
        state_, [this] { return CurrentResultListLook(); }, Liste));
    StringGridModel* cells = Liste->Cells();
    cells->dragTypes = {kResultRowMimeType};
    cells->dragData = [](int row) {
        auto* data = new QMimeData;
        data->setData(kResultRowMimeType, QByteArray::number(row));
        return data;
    };

    connect(Liste, &StringGrid::Clicked, this,
            [this](Qt::KeyboardModifiers modifiers) { ListeClick(modifiers); });
    connect(Liste, &StringGrid::KeyUp, this, [this](int key) { ListeKeyUp(key); });
    connect(Liste, &StringGrid::Entered, this, [this] { ListeMouseEnter(); });
    connect(Liste, &StringGrid::MouseDown, this,
            [this](Qt::MouseButton button, QPoint position) { ListeMouseDown(button, position); });
    connect(Liste, &StringGrid::MouseUp, this,
            [this](Qt::MouseButton button, QPoint position) { ListeMouseUp(button, position); });
    connect(Liste, &StringGrid::Wheel, this,
            [this](int delta, Qt::KeyboardModifiers modifiers, bool* handled) {
                ListeMouseWheel();
                // Ctrl with the wheel sizes the list's font instead of scrolling.
                if (modifiers.testFlag(Qt::ControlModifier) && delta != 0) {
                    *handled = true;
                    delta < 0 ? ListeMouseWheelDown() : ListeMouseWheelUp();
                }
            });

    OnClick(Alles, [this] { AlleAnzeigenClick(); });
    OnClick(IconDateiVerweisKlein1, [this] { ButtonListeAnfangClick(); });
    OnClick(IconDateiVerweisKlein2, [this] { ButtonListeZurueckClick(); });
    OnClick(IconDateiVerweisKlein3, [this] { ButtonListeVorClick(); });
    connect(OptionListeDetails, &QCheckBox::toggled, this, [this] { OptionListeDetailsChange(); });
}

ResultListLook TFenster::CurrentResultListLook() const {
    return {OptionListeDetails->isChecked(),
            SuchEingabe->text(),
            Liste->width(),
            Liste->font().pointSize(),
            ImagePinVoll->pixmap(),
            ImageSternVoll->pixmap(),
            ListSelectionColour};
}

void TFenster::ShowResultRows(int rows) {
    Liste->SetRowCount(1);
    Liste->SetRow(0);
    Liste->SetRowCount(std::min(rows, kResultListRows));
    CopyListTitlesToGrid();
    Liste->SetRow(0);
}

void TFenster::CopyListTitlesToGrid() {
    for (int row = 0; row < Liste->RowCount(); ++row) {
        Liste->SetCell(kTitleColumn, row,
                       QString::fromStdString(state_.ResultList.Cell(row, kListTitle)));
    }
}

bool TFenster::ListRecentItems() {
    const int listed = tq::ListRecentItems(state_, OptionNurMarkierteZeigen->isChecked());
    ShowResultRows(listed + 2);
    // Only a note is shown by its title; a reference in row 0 waits for the refresh.
    if (!Liste->Cell(kTitleColumn, 0).isEmpty() && state_.ResultList.Cell(0, kListKind) == "N") {
        ShowNote(state_.ResultList.Cell(0, kListTitle));
    }
    TrimEmptyTrailingGridRows();
    return true;
}

void TFenster::BringCurrentItemToTop(const std::string& title) {
    const int rows = tq::BringCurrentItemToTop(state_, title, Liste->RowCount());
    Liste->SetRowCount(rows);
    CopyListTitlesToGrid();
    Liste->viewport()->update();
    Liste->SetRow(0);
}

void TFenster::UpdateHitCountLabel() {
    LabelTrefferzahl->setText(
        QString::fromStdString(HitCountLabel(state_, SuchEingabe->text().isEmpty())));
}

void TFenster::TrimEmptyTrailingGridRows() {
    Liste->SetRowCount(tq::TrimEmptyTrailingGridRows(state_, Liste->RowCount()));
}

void TFenster::AlleAnzeigenClick() {
    if (state_.EditorTextChanged) {
        CommitEditorText();
    }
    SuchEingabe->clear();
    UpdateHitCountLabel();
    ListRecentItems();
    PanelKombinierterSchlagwoerter->hide();
    if (Registerkarten->currentWidget() == IdeenSeite &&
        RegisterSuche->currentWidget() == SeiteVolltextsuche) {
        SuchEingabe->setFocus();
        state_.FocusTarget = FocusControl::kSuchEingabe;
    }
    RestartRefreshTimer();
}

void TFenster::ListeClick(Qt::KeyboardModifiers modifiers) {
    if (RegisterSuche->currentWidget() == SeiteGliederung) {
        SeiteGliederung->GreySelection();
    }
    Timer->stop();
    const int selected = Liste->Row();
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
            LinkItemsMutually(shown, clicked);
        }
    }
    EnableRefreshTimer();
    const bool keyless = selected < 0 || selected >= kResultListRows ||
                         state_.ResultList.Cell(selected, kListKey).empty();
    if (keyless) {
        Liste->SetRow(0);
    }
    state_.FocusTarget = FocusControl::kListe;
}

void TFenster::ListeKeyUp(int key) {
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        RestartRefreshTimer();
    }
}

void TFenster::ListeMouseWheel() {
    Liste->setFocus();
    RestartRefreshTimer();
}

void TFenster::ListeMouseWheelDown() {
    SetListFontSize(Liste->font().pointSize() - 1);
}

void TFenster::ListeMouseWheelUp() {
    SetListFontSize(Liste->font().pointSize() + 1);
}

void TFenster::ListeMouseEnter() {
    state_.FocusTarget = FocusControl::kListe;
}

void TFenster::ListeMouseDown(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) {
        PopupListePopup(Liste, Liste->viewport()->mapToGlobal(position));
        return;
    }
    // The grid itself starts dragging the row once the mouse moves with the button held.
    Timer->stop();
}

void TFenster::ListeMouseUp(Qt::MouseButton button, QPoint position) {
    if (button == Qt::RightButton) {
        Liste->SetRow(Liste->rowAt(position.y()));
    }
}

void TFenster::PopupListePopup(QWidget* openedOn, QPoint globalPosition) {
    const bool onEditor = openedOn == Feldinhalt;
    MenuPopupKopieren->setVisible(onEditor);
    MenuPopupEinfuegen->setVisible(onEditor);
    MenueLock->setVisible(true);
    PopupListe->popup(globalPosition);
}

void TFenster::ButtonListeAnfangClick() {
    Liste->SetTopRow(0);
}

void TFenster::ButtonListeVorClick() {
    Liste->SetTopRow(Liste->TopRow() + ListPageStep(*Liste));
}

void TFenster::ButtonListeZurueckClick() {
    const int step = ListPageStep(*Liste);
    const int top = Liste->TopRow();
    Liste->SetTopRow(top > step ? top - step : 0);
}

void TFenster::OptionListeDetailsChange() {
    EnableRefreshTimer();
    state_.Settings.SetSettingBool("optionlistedetails", OptionListeDetails->isChecked());
    ArrangeMainLayout();
    SuchEingabe->setFocus();
}

}  // namespace tq
