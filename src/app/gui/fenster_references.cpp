#include <QFrame>

#include "app/gui/fenster.h"
#include "app/item_heading.h"
#include "notes/backlinks.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/search_tab.h"
#include "notes/note_view.h"
#include "references/full_citation.h"
#include "references/gui/form_titeldaten.h"
#include "references/reference_view.h"
#include "storage/record_accessors.h"
#include "storage/session_lock.h"
#include "storage/words.h"

namespace tq {

namespace {

// The editor is wide enough from here on to lead the created date with the edit count.
constexpr int kEditorWidthForSessions = 470;

}  // namespace

void TFenster::ShowReference(const std::string& idText) {
    const int row = FindReferenceRowById(state_, DigitsOnly(idText));
    state_.ViewMode = ViewKind::kReference;
    state_.CurrentRecordUnstamped = false;
    // An unknown id (a reference deleted meanwhile) makes no other reference current: the editor
    // shows nothing and takes no text, so that no commit writes into a reference not shown.
    if (row == 0) {
        ClearBacklinkTable(state_);
        state_.CurrentItemKey.clear();
        state_.CurrentItemTitle.clear();
        PanelFeldInhalt->ShowNothing();
        return;
    }
    RecordTable& references = state_.ReferenceTable;
    state_.CurrentReferenceRow = row;
    state_.CurrentItemKey = references.Cell(row, kRefId);
    state_.CiteKey = MakeCiteKey(references, row);
    CollectReferenceBacklinks(state_, state_.CurrentItemKey);
    state_.CurrentItemTitle =
        ShortenHeading(ReferenceHeading(references, row), PanelFeldInhalt->TitlePanel()->width(),
                       PanelFeldInhalt->HeadingPointSize());
    // A count that cannot be one is kept as "1"; that alone is no change to save.
    std::string& sessions = references.Cell(row, kRefEditSessions);
    sessions = ValidEditSessions(sessions);

    NoteEditorPanel::ReferenceView view;
    view.annotation = references.Cell(row, kRefAnnotation);
    view.heading = state_.CurrentItemTitle;
    view.changedDate = ChangedDateLabel(references.Cell(row, kRefChanged), seams_.Now());
    view.createdDate = CreatedDateLabel(references.Cell(row, kRefCreated), sessions,
                                        PanelFeldInhalt->EditorWidth() > kEditorWidthForSessions);
    view.citation = FormatFullCitationPlain(state_);
    PanelFeldInhalt->ShowReferenceView(view);
}

void TFenster::IconTitelbearbeitenClick() {
    if (state_.ViewMode != ViewKind::kReference || forms_.FormTiteldaten == nullptr) {
        return;
    }
    PanelFeldInhalt->CommitEditorText();
    forms_.FormTiteldaten->OpenForReference(state_.CurrentReferenceId);
}

void TFenster::IconNeueQuelleClick() {
    if (forms_.FormTiteldaten == nullptr || !CheckSessionLock(seams_, LockPlace())) {
        return;
    }
    PanelFeldInhalt->CommitEditorText();
    forms_.FormTiteldaten->OpenForNewReference();
    MarkModified(state_, RecordKind::kReference);
}

void TFenster::MenuNeueQuelleClick() {
    IconNeueQuelleClick();
}

}  // namespace tq
