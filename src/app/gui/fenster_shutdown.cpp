#include <QCloseEvent>
#include <QNetworkAccessManager>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "app/shutdown_save.h"
#include "base/program_error.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_texts_ahead.h"
#include "notes/keywords.h"
#include "platform/rich_text_memo.h"
#include "platform/single_instance.h"
#include "platform/string_grid.h"
#include "references/gui/style_page.h"
#include "storage/session_lock.h"
#include "storage/settings_file.h"

namespace tq {

namespace {

// The lock may already be given back while the program goes on; the file holds "0" or still this
// computer, so nobody is asked. When even that fails, the next save asks again.
void RetakeLockAfterFailedShutdown(Seams& seams, const SessionLockPlace& place) {
    try {
        CheckSessionLock(seams, place);
    } catch (const ProgramError&) {
    }
}

}  // namespace

TFenster::ShutdownSave TFenster::ausschaltenClick() {
    seams_.SetBusyCursor(true);
    const QString title = windowTitle();
    // Every failure on the way out, the lock check's included, keeps the window open with its
    // message: ending now would lose what is not written yet.
    bool lockGranted = false;
    try {
        lockGranted = CheckSessionLock(seams_, LockPlace());
        if (!lockGranted) {
            seams_.SetBusyCursor(false);
            return ShutdownSave::kRefused;
        }
        RunShutdownSteps();
    } catch (const ProgramError& error) {
        if (lockGranted) {
            RetakeLockAfterFailedShutdown(seams_, LockPlace());
        }
        setWindowTitle(title);
        seams_.SetBusyCursor(false);
        seams_.ShowMessageBubble(ShutdownWriteFailedMessage(error.what()));
        return ShutdownSave::kWriteFailed;
    }
    seams_.SetBusyCursor(false);
    return ShutdownSave::kSaved;
}

// The shutdown steps after the lock was granted; a failed write leaves them.
void TFenster::RunShutdownSteps() {
    seams_.SetBusyCursor(true);
    // The close has asked about an edited style already; at the end of a session nothing can be
    // asked, so an edited style is written now, before leaving its page would ask.
    StyleSeite->SaveEditedStyleWithoutAsking();
    Registerkarten->setCurrentWidget(IdeenSeite);
    RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
    if (state_.NotesNeedSort || state_.ReferencesNeedSort) {
        setWindowTitle(QStringLiteral("... sortiere Datenbank ..."));
    }
    SortChangedTables(state_);

    seams_.SetBusyCursor(true);
    setWindowTitle(QStringLiteral("... Notizen speichern ..."));
    if (state_.NotesModified) {
        IdeenSpeichernClick();
    }
    setWindowTitle(QStringLiteral("... Literatur speichern ..."));
    if (state_.ReferencesModified) {
        SaveReferences();
    }
    // Outline and keyword changes whose saves failed are written now, or the window stays open.
    SeiteGliederung->SaveIfUnsaved();
    SaveKeywordsIfUnsaved(state_);

    seams_.SetBusyCursor(true);
    setWindowTitle(QStringLiteral("... Programmeinstellungen speichern ..."));
    StoreShutdownSettings(state_.Settings, CurrentShutdownSettings());
    seams_.SetBusyCursor(true);
    ReleaseSessionLock(seams_, LockPlace());
    seams_.SetBusyCursor(true);
    SaveSettingsWithRetry(seams_, state_.Settings,
                          SettingsFilePath(state_.DataFolder, state_.ComputerId));

    seams_.SetBusyCursor(true);
    Registerkarten->setCurrentWidget(IdeenSeite);
    // Everything is written: nothing more may be typed.
    PanelFeldInhalt->Editor()->setEnabled(false);
}

// The window and its options as the shutdown save keeps them.
ShutdownSettings TFenster::CurrentShutdownSettings() const {
    ShutdownSettings values;
    values.normalWindow =
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0;
    values.geometry = QRect(pos(), size());
    values.appendix = EinstellSeite->Appendix();
    values.leftPanelWidth = PanelIdeenLinks->width();
    values.iconBar = EinstellSeite->IconBarPosition();
    values.longCitationMark = StyleSeite->LongCitationMark();
    values.listFontSize = SeiteVolltextsuche->ListFontSize();
    values.editorFontSize = PanelFeldInhalt->Editor()->font().pointSize();
    values.showMenu = EinstellSeite->MenuShown();
    return values;
}

// The shutdown save and the lock given back; false while the work could not be written.
bool TFenster::SaveForTheEnd() {
    const ShutdownSave result = ausschaltenClick();
    if (result == ShutdownSave::kWriteFailed) {
        return false;
    }
    if (result == ShutdownSave::kSaved) {
        // Everything is written and the lock was given back a moment ago; a failure of this second
        // release leaves that "0" in place, so it may not keep the window open.
        try {
            ReleaseSessionLock(seams_, LockPlace());
        } catch (const ProgramError&) {
        }
    }
    shutDown_ = true;
    // The end needs no search texts.
    if (SearchTextsAhead* ahead = SeiteVolltextsuche->TextsAhead()) {
        ahead->Stop();
    }
    return true;
}

bool TFenster::FormClose() {
    Timer->stop();
    Startup->stop();
    PanelFeldInhalt->CommitEditorText();
    // Asked before the style page is left, so that the question comes once; a cancelled name
    // keeps the window open with the edit.
    if (!StyleSeite->OfferToSaveBeforeTheEnd()) {
        return false;
    }
    Registerkarten->setCurrentWidget(IdeenSeite);
    if (!SaveForTheEnd()) {
        return false;
    }
    HttpClient.reset();
    return true;
}

void TFenster::closeEvent(QCloseEvent* event) {
    // An end asked for elsewhere (a refused lock, a damaged database) saves nothing, and a window
    // already saved only closes.
    if (seams_.EndRequested() || shutDown_) {
        event->accept();
        return;
    }
    // A close event is accepted unless told otherwise: an error leaving it would end the program
    // with the user's work unsaved.
    event->ignore();
    try {
        if (FormClose()) {
            event->accept();
        }
    } catch (const ProgramError& error) {
        seams_.ShowMessageBubble(ShutdownWriteFailedMessage(error.what()));
    }
}

void TFenster::ApplicationSessionEnded() {
    if (seams_.EndRequested() || shutDown_) {
        return;
    }
    // The closing window would commit what was typed last; the end of a session must not lose it.
    if (state_.EditorTextChanged) {
        PanelFeldInhalt->CommitEditorText();
    }
    if (SaveForTheEnd()) {
        seams_.AskToEnd();
    }
}

void TFenster::CloseInstanceChannel() {
    if (singleInstance_) {
        singleInstance_->Close();
    }
}

}  // namespace tq
