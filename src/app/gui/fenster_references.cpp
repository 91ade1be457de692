/*
 * Opens the title-data form for the shown reference or for a new one, committing the editor's text
 * first; the menu entry takes the same path as the icon.
 */
#include "app/gui/fenster.h"
#include "notes/gui/note_editor_panel.h"
#include "references/gui/form_titeldaten.h"
#include "storage/record_accessors.h"
#include "storage/session_lock.h"

namespace tq {

void TFenster::IconTitelbearbeitenClick() {
    if (state_.ViewMode != ViewKind::kReference || forms_.FormTiteldaten == nullptr) {
        return;
    }
    PanelFeldInhalt->CommitEditorText();
    forms_.FormTiteldaten->OpenForReference(state_.CurrentReferenceId);
}

void TFenster::IconNeueQuelleClick() {
    // Without the form or the session lock, nothing opens and no reference change is marked.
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
