#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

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
#include "storage/editor_text.h"
#include "storage/record_accessors.h"

namespace tq {

namespace {

// The list's title column is widened again once the grid has this much more room.
constexpr int kTitleColumnSlack = 100;
// Rows whose search texts each refresh builds.
constexpr int kRowsIndexedPerRefresh = 1000;

// Keeps a widget from painting while it is refilled. Hiding it instead would take the focus away
// from the user's typing.
class PaintingPaused {
  public:
    explicit PaintingPaused(QWidget* widget) : widget_(widget) {
        widget_->setUpdatesEnabled(false);
    }
    ~PaintingPaused() { widget_->setUpdatesEnabled(true); }
    PaintingPaused(const PaintingPaused&) = delete;
    PaintingPaused& operator=(const PaintingPaused&) = delete;

  private:
    QWidget* widget_;
};

void ShowPicture(QLabel* marker, bool on, const QLabel* onPicture, const QLabel* offPicture) {
    marker->setPixmap((on ? onPicture : offPicture)->pixmap());
}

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
        CommitEditorText();
    }

    if (QueryNeedsSearch(SeiteVolltextsuche->QueryText().toStdString(), state_.LastSearchQuery)) {
        SeiteVolltextsuche->SuchEingabeClick();
        state_.UndoSnapshot.clear();
    }

    const bool outlineTab = RegisterSuche->currentWidget() == SeiteGliederung;
    std::optional<std::string> noteTitle;
    if (!outlineTab) {
        if (SeiteVolltextsuche->ListWidth() -
                SeiteVolltextsuche->ListColumnWidth(SearchTab::kTitleColumn) >
            kTitleColumnSlack) {
            FormResize();
        }
        noteTitle = TakeResultRow(state_, SeiteVolltextsuche->CurrentRow());
    }

    std::optional<PaintingPaused> refilling;
    if (Registerkarten->currentWidget() == IdeenSeite) {
        PanelFeldInhalt->BacklinkTree(0)->clear();
        refilling.emplace(Editor());
        ShowItemOfRefresh(noteTitle);
    }
    const std::string text = RecordTextFromEditor(Editor()->Text());
    const TextMarkers markers = MarkersOf(text);
    if (Registerkarten->currentWidget() == IdeenSeite) {
        FormatEditorRange(0, kWholeTextRenderLength, false);
        state_.UndoSnapshot = text;
        PanelFeldInhalt->UndoIcon()->hide();
        state_.EditorTextChanged = false;
        ShowPicture(PanelFeldInhalt->PinImage(), markers.pinned, ImagePinVoll, ImagePinLeer);
        PanelFeldInhalt->LockIcon()->setVisible(markers.locked);
        if (text.size() < static_cast<size_t>(kShortTextCaretPosition)) {
            Editor()->SetCaretPosition(kShortTextCaretPosition);
        }
        PanelFeldInhalt->ShowBacklinkPanel();
        const std::string keywords = KeywordsFoundIn(text, state_.KeywordList);
        PanelFeldInhalt->AssignedKeywords()->setText(QString::fromStdString(keywords));
        PanelFeldInhalt->AssignedKeywords()->setVisible(!keywords.empty());
    }
    if (outlineTab) {
        SeiteGliederung->RedrawTree();
    }
    Editor()->SetWordWrap(!markers.noWordWrap);
    ShowPicture(PanelFeldInhalt->StarImage(), markers.starred, ImageSternVoll, ImageSternLeer);
    refilling.reset();

    FocusAfterRefresh(outlineTab);
    SeiteVolltextsuche->IndexNextRows(kRowsIndexedPerRefresh);
    UpdateUnsavedChangesBar();
    if (AutosaveDue(state_.ChangeCounter, state_.AutosaveThreshold)) {
        AutoSave->start();
    }
}

void TFenster::ShowItemOfRefresh(const std::optional<std::string>& noteTitle) {
    if (state_.ViewMode == ViewKind::kNote) {
        if (noteTitle) {
            ShowNote(*noteTitle);
            state_.CurrentNoteNumber = NoteNumberByTitle(state_, *noteTitle);
        }
        PanelFeldInhalt->SetEditorBorderSpacing(kNoteViewBorderSpacing, kNoteViewBorderSpacing);
        PanelFeldInhalt->CitationPanel()->hide();
    } else if (state_.ViewMode == ViewKind::kReference && !state_.CurrentReferenceId.empty()) {
        ShowReference(state_.CurrentReferenceId);
        const std::string citation = FormatFullCitationPlain();
        QFont citationFont = PanelFeldInhalt->CitationLabel()->font();
        citationFont.setFamily(EinstellSeite->EditorFontName());
        citationFont.setPointSize(state_.EditorFontSize);
        PanelFeldInhalt->CitationLabel()->setFont(citationFont);
        PanelFeldInhalt->CitationLabel()->setText(QString::fromStdString(citation));
        const CitationPanelSize panel = CitationPanelFor(citation);
        PanelFeldInhalt->SetEditorBorderSpacing(panel.editorTopSpacing,
                                                PanelFeldInhalt->EditorBorderSpacing().right());
        PanelFeldInhalt->CitationPanel()->resize(Editor()->width(), panel.height);
        PanelFeldInhalt->PlaceCitationPanel();
        PanelFeldInhalt->CitationPanel()->show();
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
    situation.editorEmpty = Editor()->Text().isEmpty();
    situation.focusTarget = state_.FocusTarget;
    switch (ChooseRefreshFocus(situation)) {
        case RefreshFocus::kSearchBox:
            SeiteVolltextsuche->FocusSearchBoxAtEnd();
            break;
        case RefreshFocus::kEditor:
            if (Editor()->isVisibleTo(this)) {
                Editor()->setFocus();
            }
            break;
        case RefreshFocus::kUnchanged:
            break;
    }
}

}  // namespace tq
