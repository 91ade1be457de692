#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "notes/gui/form_neu.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/search_tab.h"
#include "notes/result_list.h"
#include "platform/rich_text_memo.h"
#include "storage/session_lock.h"

namespace tq {

namespace {

// Where the dialog opens, from the main window's top left corner.
constexpr int kDialogOffset = 150;
// Beyond any note's text: the editor puts the caret at the end.
constexpr int kCaretAtEnd = 1000;
// What is rendered of the new note's text at once.
constexpr int kRenderedStart = 100;

}  // namespace

void TFenster::NeueKarteClick() {
    if (forms_.FormNeu == nullptr || !CheckSessionLock(seams_, LockPlace())) {
        return;
    }
    PanelFeldInhalt->CommitEditorText();
    RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
    state_.ChangeCounter += 400;
    forms_.FormNeu->OpenAt(pos() + QPoint(kDialogOffset, kDialogOffset));
}

void TFenster::MenuNeueNotizClick() {
    NeueKarteClick();
}

NewNoteWindow& TFenster::NewNoteSide() {
    return *partsMeeting_;
}

void TFenster::ShowCreatedNote(const std::string& number) {
    PanelFeldInhalt->UpdateEditorWritable();
    SeiteVolltextsuche->AlleAnzeigenClick();
    for (int row = 0; row < kResultListRows && ResultRowInUse(state_, row); ++row) {
        if (state_.ResultList.Cell(row, kListKind) == "N" &&
            state_.ResultList.Cell(row, kListKey) == number) {
            SeiteVolltextsuche->SetCurrentRow(row);
            break;
        }
    }
    RichTextMemo* editor = PanelFeldInhalt->Editor();
    if (editor->isVisible()) {
        // The refresh that shows the new note would otherwise put the focus into the search
        // box, and what the user types next would land there.
        focusTarget_ = FocusControl::kFeldInhalt;
        newNoteFocusPending_ = true;
        editor->setFocus();
        editor->SetCaretPosition(kCaretAtEnd);
        PanelFeldInhalt->FormatEditorRange(0, kRenderedStart, false);
    }
}

}  // namespace tq
