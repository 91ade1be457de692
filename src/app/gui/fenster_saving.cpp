#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include "app/bibtex_before_save.h"
#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "exchange/bibtex_export.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/session_lock.h"

namespace tq {

void TFenster::IconAllesSpeichernClick() {
    // Once the program is ending without a save, nothing may be written any more.
    if (seams_.EndRequested()) {
        return;
    }
    if (state_.EditorTextChanged) {
        PanelFeldInhalt->CommitEditorText();
    }
    if (CheckSessionLock(seams_, LockPlace())) {
        if (state_.NotesModified) {
            IdeenSpeichernClick();
        }
        if (state_.ReferencesModified) {
            SaveReferences();
        }
    }
    if (Registerkarten->currentWidget() == IdeenSeite &&
        PanelFeldInhalt->Editor()->isVisibleTo(this)) {
        PanelFeldInhalt->Editor()->setFocus();
    }
    state_.ChangeCounter = 0;
    UpdateUnsavedChangesBar();
}

void TFenster::IdeenSpeichernClick() {
    if (RegisterSuche->currentWidget() == SeiteVolltextsuche) {
        SeiteVolltextsuche->ListeClick(Qt::NoModifier);
    }
    if (CheckSessionLock(seams_, LockPlace()) && state_.NotesModified) {
        SaveNotesDatabase(state_, seams_);
        state_.NotesNeedSort = true;
    }
    // A write that failed has left by now with the flag still set, so the next save tries again.
    state_.NotesModified = false;
}

void TFenster::AutoSaveTimer() {
    AutoSave->stop();
    IconAllesSpeichernClick();
}

// Writes the references, with the BibTeX file first while that bibliography is chosen.
void TFenster::SaveReferences() {
    std::function<void()> exportBibTeXFirst;
    if (EinstellSeite->Appendix() == AppendixFormat::kBibTeX) {
        exportBibTeXFirst = [this] {
            ExportBibTeXBeforeSave(seams_, [this] { ExportBibTeX(state_); });
        };
    }
    SaveReferenceDatabase(state_, seams_, exportBibTeXFirst);
}

}  // namespace tq
