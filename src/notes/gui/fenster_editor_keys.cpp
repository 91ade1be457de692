#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/gui/fenster.h"
#include "notes/editor_list_excerpt.h"
#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"

namespace tq {

void TFenster::FeldinhaltKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Either Ctrl key: not every platform tells the left one from the right one.
    if (modifiers.testFlag(Qt::ControlModifier) && Editor()->SelectionLength() > 0) {
        if (key == Qt::Key_X && !Editor()->isReadOnly()) {
            ButtonCutCopyClick();
            Editor()->InsertPlainText(QString());
        } else if (key == Qt::Key_C) {
            ButtonCutCopyClick();
            FormatEditorParagraphAt(Editor()->CaretPosition());
        }
    }
    if (EditorTextLocked()) {
        seams_.ShowMessageBubble("Diese Anmerkungen sind schreibgeschützt!");
    }
    PanelFeldInhalt->UndoIcon()->show();
    // No edit session is counted here: many keys change nothing, so the commit that changes the
    // text counts it.
}

void TFenster::FeldInhaltKeyUp(int key) {
    CountEditorKey(state_);
    bool rendered = false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The paragraph just ended, then the one the caret starts.
        FormatEditorParagraphAt(Editor()->CaretPosition() - 2);
        FormatEditorParagraphAt(Editor()->CaretPosition());
        CommitEditorText();
        UpdateUnsavedChangesBar();
        rendered = true;
    } else if (key == Qt::Key_Asterisk || key == Qt::Key_Plus) {
        FormatEditorParagraphAt(Editor()->CaretPosition());
        rendered = true;
    }
    if (rendered && SeiteVolltextsuche->ListDetailsShown() &&
        FollowEditorWithListExcerpt(state_, SeiteVolltextsuche->CurrentRow(),
                                    Editor()->CaretPosition(), Editor()->Text())) {
        SeiteVolltextsuche->RepaintList();
    }
    state_.SavedCaretPosition = Editor()->CaretPosition();
    if (key == Qt::Key_Escape) {
        SeiteVolltextsuche->FocusSearchBox();
    }
    if (key == Qt::Key_Control &&
        (Editor()->IsKeyHeld(Qt::Key_V) || Editor()->IsKeyHeld(Qt::Key_C))) {
        FormatEditorParagraphAt(Editor()->CaretPosition() - 2);
    }
}

}  // namespace tq
