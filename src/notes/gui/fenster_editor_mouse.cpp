/*
 * Wires the editor's key, mouse, focus, wheel and context-menu signals to the window's handlers,
 * and implements the mouse and focus handlers. A mouse press starts the drag timer and formats the
 * paragraph under the caret. The click then either restores the saved caret, when the editor was
 * marked as having come from another application, or records the new caret in the state. Entering
 * the editor claims the session lock and sets the focus target; leaving it commits the text only
 * when it changed. Ctrl with the wheel changes the result list's font size by one for each wheel
 * event.
 */
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/gui/fenster.h"
#include "base/program_error.h"
#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "platform/widget_events.h"
#include "storage/session_lock.h"

namespace tq {

void TFenster::ConnectEditor() {
    connect(
        Editor(), &RichTextMemo::KeyDown, this,
        [this](int key, Qt::KeyboardModifiers modifiers) { FeldinhaltKeyDown(key, modifiers); });
    connect(Editor(), &RichTextMemo::KeyUp, this,
            [this](int key, Qt::KeyboardModifiers) { FeldInhaltKeyUp(key); });
    connect(Editor(), &RichTextMemo::MouseDown, this, [this] { FeldinhaltMouseDown(); });
    connect(Editor(), &RichTextMemo::MouseUp, this, [this] { FeldInhaltMouseUp(); });
    connect(Editor(), &RichTextMemo::Clicked, this, [this] { FeldInhaltClick(); });
    connect(Editor(), &RichTextMemo::DoubleClicked, this, [this] { FeldinhaltDblClick(); });
    connect(Editor(), &RichTextMemo::Entered, this, [this] { feldinhaltEnter(); });
    connect(Editor(), &RichTextMemo::Exited, this, [this] { feldinhaltExit(); });
    connect(Editor(), &RichTextMemo::MouseEntered, this, [this] { FeldinhaltMouseEnter(); });
    connect(Editor(), &RichTextMemo::MouseLeft, this, [this] { FeldinhaltMouseLeave(); });
    connect(Editor(), &RichTextMemo::Wheel, this,
            [this](int delta, Qt::KeyboardModifiers modifiers, bool* handled) {
                // Ctrl with the wheel sizes the list's font; the editor neither scrolls nor zooms.
                if (modifiers.testFlag(Qt::ControlModifier) && delta != 0) {
                    *handled = true;
                    // A negative delta makes the list font one smaller, and a positive delta makes
                    // it one larger.
                    delta < 0 ? FeldinhaltMouseWheelDown() : FeldinhaltMouseWheelUp();
                }
            });
    connect(Editor(), &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        // The editor's context menu is the result list's popup, shown at the click point converted
        // to screen coordinates.
        SeiteVolltextsuche->PopupListePopup(Editor(), Editor()->viewport()->mapToGlobal(position));
    });
    connect(PanelFeldInhalt->CutCopyButton(), &QPushButton::clicked, this,
            [this] { ButtonCutCopyClick(); });
    OnClick(PanelFeldInhalt->RefreshIcon(), [this] { IconRefreshClick(); });
    OnClick(PanelFeldInhalt->UndoIcon(), [this] { ImageUndoClick(); });
}

void TFenster::FeldinhaltMouseDown() {
    StartDragDropTimer();
    // Clears the other-application read-only reason, so the editor takes input again after a
    // press.
    Editor()->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
    const TextSpan paragraph = Editor()->ParagraphAt(Editor()->CaretPosition());
    // The paragraph is formatted without its last character; std::max keeps the length at 0 when
    // the paragraph is empty, e.g. a length of 0 gives max(-1, 0) = 0.
    FormatEditorRange(paragraph.start, std::max(paragraph.length - 1, 0), false);
}

void TFenster::FeldInhaltClick() {
    if (Editor()->HasReadOnlyReason(ReadOnlyReason::kOtherApplicationActive)) {
        // While the other-application reason is set, the caret goes back to the saved position
        // instead of staying where the click put it; std::max turns a negative saved value into 0.
        Editor()->SetCaretPosition(std::max(state_.SavedCaretPosition, 0));
        Editor()->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
    } else {
        state_.SavedCaretPosition = Editor()->CaretPosition();
        // The caret is kept in the window state and also passed on to StoreCaretPosition.
        StoreCaretPosition(state_, state_.SavedCaretPosition);
    }
    Editor()->viewport()->setCursor(Qt::IBeamCursor);
    Editor()->setFocus();
}

void TFenster::feldinhaltEnter() {
    Editor()->viewport()->setCursor(Qt::IBeamCursor);
    // Only claims the lock early; nothing waits for the answer. A folder that cannot be written
    // is told by the save that needs it: told here, the message would come back each time its
    // own OK hands the focus back to the editor.
    try {
        CheckSessionLock(seams_, LockPlace());
    } catch (const FileError&) {
    }
    // Set after the lock check, so the focus target is recorded even when that check throws a
    // FileError.
    state_.FocusTarget = FocusControl::kFeldInhalt;
}

void TFenster::feldinhaltExit() {
    // Leaving the editor without an edit does not commit anything.
    if (state_.EditorTextChanged) {
        CommitEditorText();
    }
}

void TFenster::FeldinhaltMouseEnter() {
    Editor()->viewport()->setCursor(Qt::IBeamCursor);
}

void TFenster::FeldinhaltMouseLeave() {
    Editor()->viewport()->unsetCursor();
}

void TFenster::FeldinhaltMouseWheelDown() {
    // Each wheel step changes the size by exactly one; any limits are left to SetListFontSize.
    SetListFontSize(SeiteVolltextsuche->ListFontSize() - 1);
}

void TFenster::FeldinhaltMouseWheelUp() {
    SetListFontSize(SeiteVolltextsuche->ListFontSize() + 1);
}

}  // namespace tq
