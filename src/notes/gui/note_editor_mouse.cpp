/*
 * Connects the editor's key, mouse, focus, wheel and context-menu signals, and the cut-copy,
 * refresh and undo controls, to the panel's handlers, each wrapped by Handled with seams_. A mouse
 * press starts the drag timer, clears the other-application read-only reason and renders the
 * caret's paragraph again. A click either puts back the saved caret or saves the new one in the
 * state. Entering the editor claims the session lock and names the editor as the focus target.
 * Leaving it commits the text only if it changed.
 */
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "base/program_error.h"
#include "base/run_handler.h"
#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"
#include "storage/session_lock.h"

namespace tq {

void NoteEditorPanel::ConnectEditor() {
    connect(Feldinhalt, &RichTextMemo::KeyDown, this,
            Handled(seams_, [this](int key, Qt::KeyboardModifiers modifiers) {
                FeldinhaltKeyDown(key, modifiers);
            }));
    connect(Feldinhalt, &RichTextMemo::KeyUp, this,
            Handled(seams_, [this](int key, Qt::KeyboardModifiers) { FeldInhaltKeyUp(key); }));
    connect(Feldinhalt, &RichTextMemo::MouseDown, this,
            Handled(seams_, [this] { FeldinhaltMouseDown(); }));
    connect(Feldinhalt, &RichTextMemo::MouseUp, this,
            Handled(seams_, [this] { FeldInhaltMouseUp(); }));
    connect(Feldinhalt, &RichTextMemo::Clicked, this,
            Handled(seams_, [this] { FeldInhaltClick(); }));
    connect(Feldinhalt, &RichTextMemo::DoubleClicked, this,
            Handled(seams_, [this] { FeldinhaltDblClick(); }));
    connect(Feldinhalt, &RichTextMemo::Entered, this,
            Handled(seams_, [this] { feldinhaltEnter(); }));
    connect(Feldinhalt, &RichTextMemo::Exited, this, Handled(seams_, [this] { feldinhaltExit(); }));
    connect(Feldinhalt, &RichTextMemo::MouseEntered, this,
            Handled(seams_, [this] { FeldinhaltMouseEnter(); }));
    connect(Feldinhalt, &RichTextMemo::MouseLeft, this,
            Handled(seams_, [this] { FeldinhaltMouseLeave(); }));
    connect(Feldinhalt, &RichTextMemo::Wheel, this,
            Handled(seams_, [this](int delta, Qt::KeyboardModifiers modifiers, bool* handled) {
                // Ctrl with the wheel sizes the list's font; the editor neither scrolls nor zooms.
                if (modifiers.testFlag(Qt::ControlModifier) && delta != 0) {
                    *handled = true;
                    // A negative delta makes the list font one point smaller, and a positive one
                    // makes it one larger, whatever the delta's size.
                    delta < 0 ? FeldinhaltMouseWheelDown() : FeldinhaltMouseWheelUp();
                }
            }));
    connect(Feldinhalt, &QWidget::customContextMenuRequested, this,
            Handled(seams_, [this](QPoint position) {
                // The request position is in viewport coordinates; it is mapped to the screen for
                // the popup.
                Q_EMIT PopupMenuAsked(Feldinhalt, Feldinhalt->viewport()->mapToGlobal(position));
            }));
    connect(ButtonCutCopy, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonCutCopyClick(); }));
    OnClick(IconRefresh, Handled(seams_, [this] { IconRefreshClick(); }));
    OnClick(IconUndo, Handled(seams_, [this] { ImageUndoClick(); }));
}

void NoteEditorPanel::FeldinhaltMouseDown() {
    StartDragDropTimer();
    Feldinhalt->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
    const TextSpan paragraph = Feldinhalt->ParagraphAt(Feldinhalt->CaretPosition());
    // The paragraph's last character is left out of the rendering, and the length never goes below
    // 0, e.g. an empty paragraph gives 0.
    FormatEditorRange(paragraph.start, std::max(paragraph.length - 1, 0), false);
}

void NoteEditorPanel::FeldInhaltClick() {
    if (Feldinhalt->HasReadOnlyReason(ReadOnlyReason::kOtherApplicationActive)) {
        // While the other-application reason is set, the saved caret is put back, at least 0, and
        // the reason is cleared. Otherwise the new caret is saved and stored.
        Feldinhalt->SetCaretPosition(std::max(state_.SavedCaretPosition, 0));
        Feldinhalt->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
    } else {
        state_.SavedCaretPosition = Feldinhalt->CaretPosition();
        StoreCaretPosition(state_, state_.SavedCaretPosition);
    }
    Feldinhalt->viewport()->setCursor(Qt::IBeamCursor);
    // The focus is taken so that the following keys go to the editor.
    Feldinhalt->setFocus();
}

void NoteEditorPanel::feldinhaltEnter() {
    Feldinhalt->viewport()->setCursor(Qt::IBeamCursor);
    // Only claims the lock early; nothing waits for the answer. A folder that cannot be written
    // is told by the save that needs it: told here, the message would come back each time its
    // own OK hands the focus back to the editor.
    try {
        CheckSessionLock(seams_, {state_.DataFolder, state_.ComputerId});
    } catch (const FileError&) {
    }
    // The editor is recorded as the focus target even when the lock check threw.
    window_.SetFocusTarget(FocusControl::kFeldInhalt);
}

void NoteEditorPanel::feldinhaltExit() {
    // Only a changed text is committed when the editor loses the focus.
    if (state_.EditorTextChanged) {
        CommitEditorText();
    }
}

void NoteEditorPanel::FeldinhaltMouseEnter() {
    Feldinhalt->viewport()->setCursor(Qt::IBeamCursor);
}

void NoteEditorPanel::FeldinhaltMouseLeave() {
    Feldinhalt->viewport()->unsetCursor();
}

void NoteEditorPanel::FeldinhaltMouseWheelDown() {
    window_.ChangeListFontSize(window_.ListFontSize() - 1);
}

void NoteEditorPanel::FeldinhaltMouseWheelUp() {
    window_.ChangeListFontSize(window_.ListFontSize() + 1);
}

}  // namespace tq
