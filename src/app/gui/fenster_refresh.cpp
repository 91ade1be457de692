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
// Past the end of any query: the caret goes behind the last character.
constexpr int kSearchBoxEnd = 1000;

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

    if (QueryNeedsSearch(SearchBox()->text().toStdString(), state_.LastSearchQuery)) {
        SeiteVolltextsuche->SuchEingabeClick();
        state_.UndoSnapshot.clear();
    }

    const bool outlineTab = RegisterSuche->currentWidget() == SeiteGliederung;
    std::optional<std::string> noteTitle;
    if (!outlineTab) {
        if (List()->width() - List()->columnWidth(3) > kTitleColumnSlack) {
            FormResize();
        }
        noteTitle = TakeResultRow(state_, List()->Row());
    }

    std::optional<PaintingPaused> refilling;
    if (Registerkarten->currentWidget() == IdeenSeite) {
        BaumVerweise->clear();
        refilling.emplace(Feldinhalt);
        ShowItemOfRefresh(noteTitle);
    }
    const std::string text = RecordTextFromEditor(Feldinhalt->Text());
    const TextMarkers markers = MarkersOf(text);
    if (Registerkarten->currentWidget() == IdeenSeite) {
        FormatEditorRange(0, kWholeTextRenderLength, false);
        state_.UndoSnapshot = text;
        IconUndo->hide();
        state_.EditorTextChanged = false;
        ShowPicture(ImagePin, markers.pinned, ImagePinVoll, ImagePinLeer);
        IconLock->setVisible(markers.locked);
        if (text.size() < static_cast<size_t>(kShortTextCaretPosition)) {
            Feldinhalt->SetCaretPosition(kShortTextCaretPosition);
        }
        ShowBacklinkPanel();
        const std::string keywords = KeywordsFoundIn(text, state_.KeywordList);
        PanelVergebeneKeywords->setText(QString::fromStdString(keywords));
        PanelVergebeneKeywords->setVisible(!keywords.empty());
    }
    if (outlineTab) {
        SeiteGliederung->RedrawTree();
    }
    Feldinhalt->SetWordWrap(!markers.noWordWrap);
    ShowPicture(ImageStern, markers.starred, ImageSternVoll, ImageSternLeer);
    refilling.reset();

    FocusAfterRefresh(outlineTab);
    IndexNextRows(kRowsIndexedPerRefresh);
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
        SetEditorBorderSpacing(kNoteViewBorderSpacing, kNoteViewBorderSpacing);
        PanelVollzitat2->hide();
    } else if (state_.ViewMode == ViewKind::kReference && !state_.CurrentReferenceId.empty()) {
        ShowReference(state_.CurrentReferenceId);
        const std::string citation = FormatFullCitationPlain();
        QFont citationFont = LabelVollzitat->font();
        citationFont.setFamily(EinstellSeite->EditorFontName());
        citationFont.setPointSize(state_.EditorFontSize);
        LabelVollzitat->setFont(citationFont);
        LabelVollzitat->setText(QString::fromStdString(citation));
        const CitationPanelSize panel = CitationPanelFor(citation);
        SetEditorBorderSpacing(panel.editorTopSpacing, EditorBorderSpacing().right());
        PanelVollzitat2->resize(Feldinhalt->width(), panel.height);
        PlaceCitationPanel();
        PanelVollzitat2->show();
    }
}

void TFenster::FocusAfterRefresh(bool outlineTab) {
    FocusSituation situation;
    situation.mainPageShown = Registerkarten->currentWidget() == IdeenSeite;
    situation.searchBoxActive = focusWidget() == SearchBox();
    situation.searchBoxHidden = SearchBox()->isHidden();
    situation.newNoteDialogVisible = forms_.FormNeu != nullptr && forms_.FormNeu->isVisible();
    situation.listActive = focusWidget() == List();
    situation.outlineTabShown = outlineTab;
    situation.editorEmpty = Feldinhalt->Text().isEmpty();
    situation.focusTarget = state_.FocusTarget;
    switch (ChooseRefreshFocus(situation)) {
        case RefreshFocus::kSearchBox:
            if (SearchBox()->isVisibleTo(this)) {
                SearchBox()->setFocus();
                SearchBox()->setCursorPosition(
                    std::min(kSearchBoxEnd, int(SearchBox()->text().size())));
            }
            break;
        case RefreshFocus::kEditor:
            if (Feldinhalt->isVisibleTo(this)) {
                Feldinhalt->setFocus();
            }
            break;
        case RefreshFocus::kUnchanged:
            break;
    }
}

void TFenster::SetEditorBorderSpacing(int top, int right) {
    PanelEditor->layout()->setContentsMargins(0, top, right, 0);
}

QMargins TFenster::EditorBorderSpacing() const {
    return PanelEditor->layout()->contentsMargins();
}

}  // namespace tq
