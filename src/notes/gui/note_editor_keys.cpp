#include <QLabel>

#include "notes/editor_list_excerpt.h"
#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"

namespace tq {

void NoteEditorPanel::FeldinhaltKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Either Ctrl key: not every platform tells the left one from the right one.
    if (modifiers.testFlag(Qt::ControlModifier) && Feldinhalt->SelectionLength() > 0) {
        if (key == Qt::Key_X && !Feldinhalt->isReadOnly()) {
            ButtonCutCopyClick();
            Feldinhalt->InsertPlainText(QString());
        } else if (key == Qt::Key_C) {
            ButtonCutCopyClick();
            FormatEditorParagraphAt(Feldinhalt->CaretPosition());
        }
    }
    if (EditorTextLocked()) {
        seams_.ShowMessageBubble("Diese Anmerkungen sind schreibgeschützt!");
    }
    IconUndo->show();
    // No edit session is counted here: many keys change nothing, so the commit that changes the
    // text counts it.
}

void NoteEditorPanel::FeldInhaltKeyUp(int key) {
    // Caret keys, Ctrl, Shift and the like leave the record as it is: a note only read must not
    // be written back or count towards the autosave.
    if (Feldinhalt->KeysChangedText()) {
        CountEditorKey(state_);
    }
    bool rendered = false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The paragraph just ended, then the one the caret starts.
        FormatEditorParagraphAt(Feldinhalt->CaretPosition() - 2);
        FormatEditorParagraphAt(Feldinhalt->CaretPosition());
        CommitEditorText();
        window_.ShowUnsavedChanges();
        rendered = true;
    } else if (key == Qt::Key_Asterisk || key == Qt::Key_Plus) {
        FormatEditorParagraphAt(Feldinhalt->CaretPosition());
        rendered = true;
    }
    if (rendered && window_.ListDetailsShown() &&
        FollowEditorWithListExcerpt(state_, window_.ResultListRow(), Feldinhalt->CaretPosition(),
                                    Feldinhalt->Text())) {
        window_.RedrawResultList();
    }
    state_.SavedCaretPosition = Feldinhalt->CaretPosition();
    if (key == Qt::Key_Escape) {
        window_.FocusSearchBox();
    }
    if (key == Qt::Key_Control &&
        (Feldinhalt->IsKeyHeld(Qt::Key_V) || Feldinhalt->IsKeyHeld(Qt::Key_C))) {
        FormatEditorParagraphAt(Feldinhalt->CaretPosition() - 2);
    }
}

}  // namespace tq
