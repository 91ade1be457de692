#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "app/refresh_rules.h"
#include "notes/gui/form_neu.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/outline_tab.h"
#include "notes/result_list.h"
#include "notes/text_markers_found.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "references/full_citation.h"
#include "storage/editor_text.h"
#include "storage/record_accessors.h"

namespace tq {

namespace {

// The list's title column is widened again once the grid has this much more room.
constexpr int kTitleColumnSlack = 100;
// Rows whose search texts each refresh builds.
constexpr int kRowsIndexedPerRefresh = 1000;

}  // namespace

void TFenster::RestartRefreshTimer() {
    Timer->start();
}

void TFenster::EnableRefreshTimer() {
    if (!Timer->isActive()) {
        Timer->start();
    }
}

void TFenster::TimerTimer() {
    Timer->stop();
    AutoSave->stop();
    Timer->setInterval(500);
    // Keys typed since the last commit belong to the item still shown; showing the next one
    // would drop them.
    if (state_.EditorTextChanged) {
        PanelFeldInhalt->CommitEditorText();
    }

    if (QueryNeedsSearch(SeiteVolltextsuche->QueryText().toStdString(), state_.LastSearchQuery)) {
        SeiteVolltextsuche->SuchEingabeClick();
        PanelFeldInhalt->UndoSnapshot.clear();
    }

    const bool outlineTab = RegisterSuche->currentWidget() == SeiteGliederung;
    std::optional<std::string> noteNumber;
    if (!outlineTab) {
        if (SeiteVolltextsuche->ListWidth() -
                SeiteVolltextsuche->ListColumnWidth(SearchTab::kTitleColumn) >
            kTitleColumnSlack) {
            FormResize();
        }
        noteNumber = TakeResultRow(state_, SeiteVolltextsuche->CurrentRow());
    }

    if (Registerkarten->currentWidget() == IdeenSeite) {
        PanelFeldInhalt->BeginRefresh();
        ShowItemOfRefresh(noteNumber);
    }
    PanelFeldInhalt->EndRefresh(Registerkarten->currentWidget() == IdeenSeite, markerPictures_,
                                kShortTextCaretPosition);
    if (outlineTab) {
        SeiteGliederung->RedrawTree();
    }

    FocusAfterRefresh(outlineTab);
    SeiteVolltextsuche->IndexNextRows(kRowsIndexedPerRefresh);
    UpdateUnsavedChangesBar();
    if (AutosaveDue(state_.ChangeCounter, state_.AutosaveThreshold)) {
        AutoSave->start();
    }
}

// A note just made is selected in the recent items and the editor takes the focus.
void TFenster::ShowCreatedNote(const std::string& number) {
    PanelFeldInhalt->UpdateEditorWritable();
    SeiteVolltextsuche->ShowAllWithRowSelected("N", kListKey, number);
    if (PanelFeldInhalt->Editor()->isVisible()) {
        // The refresh that shows the new note would otherwise put the focus into the search
        // box, and what the user types next would land there.
        focusTarget_ = FocusControl::kFeldInhalt;
        newNoteFocusPending_ = true;
        PanelFeldInhalt->FocusNewNote();
    }
}

// The deferred refresh's item of the selected row, and where the focus goes.
void TFenster::ShowItemOfRefresh(const std::optional<std::string>& noteNumber) {
    if (state_.ViewMode == ViewKind::kNote) {
        PanelFeldInhalt->ShowNoteOfRefresh(noteNumber, kNoteViewBorderSpacing);
    } else if (state_.ViewMode == ViewKind::kReference && !state_.CurrentReferenceId.empty()) {
        PanelFeldInhalt->ShowReference(state_.CurrentReferenceId);
        const std::string citation = FormatFullCitationPlain(state_);
        const CitationPanelSize panel = CitationPanelFor(citation);
        PanelFeldInhalt->ShowCitation(citation, EinstellSeite->EditorFontName(), panel.height,
                                      panel.editorTopSpacing);
    }
}

void TFenster::FocusAfterRefresh(bool outlineTab) {
    FocusSituation situation;
    situation.mainPageShown = Registerkarten->currentWidget() == IdeenSeite;
    situation.searchBoxActive = SeiteVolltextsuche->SearchBoxActive();
    situation.searchBoxHidden = SeiteVolltextsuche->SearchBoxHidden();
    situation.newNoteDialogVisible = forms_.FormNeu != nullptr && forms_.FormNeu->isVisible();
    situation.listActive = SeiteVolltextsuche->ListActive();
    situation.outlineTabShown = outlineTab;
    situation.editorEmpty = PanelFeldInhalt->Editor()->Text().isEmpty();
    situation.focusTarget = focusTarget_;
    situation.newNoteMade = std::exchange(newNoteFocusPending_, false);
    switch (ChooseRefreshFocus(situation)) {
        case RefreshFocus::kSearchBox:
            SeiteVolltextsuche->FocusSearchBoxAtEnd();
            break;
        case RefreshFocus::kEditor:
            if (PanelFeldInhalt->Editor()->isVisibleTo(this)) {
                PanelFeldInhalt->Editor()->setFocus();
            }
            break;
        case RefreshFocus::kUnchanged:
            break;
    }
}

}  // namespace tq
