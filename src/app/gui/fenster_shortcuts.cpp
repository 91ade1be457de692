/*
 * Turns the main window's key presses into shortcut actions. A key preview hands every key to
 * FormKeyDown, which gathers which dialogs, pages and tabs are showing. PlanShortcuts makes a plan
 * from that context and the key, and its operations run in order on the panels, forms and tabs.
 * Whether the key is consumed is decided by the plan after the run, given whether a new-reference
 * step got the session lock.
 */
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "app/maker_pages.h"
#include "app/shortcut_table.h"
#include "base/run_handler.h"
#include "notes/gui/form_neu.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/keyword_picker.h"
#include "notes/gui/outline_tab.h"
#include "platform/key_preview.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "storage/session_lock.h"

namespace tq {

void TFenster::ConnectShortcuts() {
    // The preview object is not kept; each key it sees goes through Handled to FormKeyDown, whose
    // result it receives.
    new KeyPreview(this, Handled(seams_, [this](int key, Qt::KeyboardModifiers modifiers) {
                       return FormKeyDown(key, modifiers);
                   }));
}

bool TFenster::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Coming back from another program, the first key makes the editor writable again.
    if (PanelFeldInhalt->Editor()->HasReadOnlyReason(ReadOnlyReason::kOtherApplicationActive)) {
        PanelFeldInhalt->Editor()->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive,
                                                     false);
    }

    // A form that was never created counts as not visible, so the plan sees a missing dialog as
    // closed.
    ShortcutContext context;
    context.newNoteDialogVisible = forms_.FormNeu != nullptr && forms_.FormNeu->isVisible();
    context.crossReferenceDialogVisible =
        forms_.QVerweis != nullptr && forms_.QVerweis->isVisible();
    // The picker's own setting: it stays open while another page hides it.
    context.keywordPickerVisible = !PanelAddKeyword->isHidden();
    context.mainPageShown = Registerkarten->currentWidget() == IdeenSeite;
    context.searchTabShown = RegisterSuche->currentWidget() == SeiteVolltextsuche;
    context.listActive = SeiteVolltextsuche->ListActive();
    const ShortcutPlan plan = PlanShortcuts(key, modifiers, context);

    // Stays false unless a new-reference step got the lock; ConsumedAfterRun uses it to decide
    // about the key.
    bool lockGranted = false;
    for (const ShortcutOperation operation : plan.operations) {
        switch (operation) {
            case ShortcutOperation::kCloseNewNoteDialog:
                forms_.FormNeu->close();
                break;
            case ShortcutOperation::kCloseCrossReferenceDialog:
                forms_.QVerweis->close();
                break;
            case ShortcutOperation::kHideKeywordPicker:
                PanelAddKeyword->hide();
                break;
            // focusTarget_ is set so that the next refresh's focus choice keeps the search box,
            // not the editor, after all items are shown again.
            case ShortcutOperation::kResetSearch:
                RevealLeftPanel();
                RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
                focusTarget_ = FocusControl::kSuchEingabe;
                SeiteVolltextsuche->FocusSearchBox();
                SeiteVolltextsuche->AlleAnzeigenClick();
                break;
            case ShortcutOperation::kToggleMarker:
                PanelFeldInhalt->OptionMarkierenClick();
                break;
            case ShortcutOperation::kOutline:
                SeiteGliederung->IconGliederungClick();
                break;
            case ShortcutOperation::kNewNote:
                partsMeeting_->OpenNewNote();
                break;
            case ShortcutOperation::kCrossReference:
                if (forms_.QVerweis != nullptr) {
                    forms_.QVerweis->ToggleForLinks();
                }
                break;
            case ShortcutOperation::kKeywords:
                PanelAddKeyword->IconSchlagwortClick();
                break;
            case ShortcutOperation::kHelp:
                OpenManual(seams_, state_.ProgramFolder, state_.Settings);
                break;
            // A new reference opens only with the lock, and then on the search tab; a refusal
            // leaves lockGranted false.
            case ShortcutOperation::kNewReferenceIfLockGranted:
                if (CheckSessionLock(seams_, LockPlace())) {
                    lockGranted = true;
                    RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
                    partsMeeting_->OpenNewReference();
                }
                break;
            case ShortcutOperation::kShowOutlineTab:
                IconGliederungKleinClick();
                break;
            case ShortcutOperation::kShowSearchTab:
                IconVolltextSucheKleinClick();
                break;
            case ShortcutOperation::kSaveAll:
                IconAllesSpeichernClick();
                break;
            case ShortcutOperation::kDeleteToTrash:
                PanelFeldInhalt->IconPapierkorbLoeschenClick();
                break;
            // The main page and left panel come forward first, so the search box is visible when
            // it takes the focus.
            case ShortcutOperation::kFocusSearch:
                Registerkarten->setCurrentWidget(IdeenSeite);
                RevealLeftPanel();
                RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
                SeiteVolltextsuche->FocusSearchBox();
                break;
        }
    }
    return plan.ConsumedAfterRun(lockGranted);
}

}  // namespace tq
