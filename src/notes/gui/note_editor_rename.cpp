/*
 * Renames the current note from the title box. Two triggers lead to FeldTitelDblClick: the box
 * losing focus after an edit, and the release of Enter or Return. Both act only in the note view.
 * A rename that succeeds shows the new title. On the search tab it also lists the recent items
 * again, selects the renamed note's row and enables the deferred refresh.
 */
#include <QLineEdit>

#include "base/run_handler.h"
#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"
#include "storage/editor_text.h"

namespace tq {

void NoteEditorPanel::ConnectNoteRename() {
    // editingFinished fires on Enter while the box still has the focus. The focus check keeps one
    // Enter from renaming twice, once here and once in LabelTitelKeyUp.
    connect(LabelTitel, &QLineEdit::editingFinished, this, Handled(seams_, [this] {
                // Enter is handled with the key's release; here only the loss of focus counts.
                if (!LabelTitel->hasFocus()) {
                    LabelTitelExit();
                }
            }));
    OnKeyUp(LabelTitel, Handled(seams_, [this](int key) { LabelTitelKeyUp(key); }));
}

void NoteEditorPanel::LabelTitelExit() {
    if (state_.ViewMode == ViewKind::kNote) {
        FeldTitelDblClick();
    }
}

void NoteEditorPanel::LabelTitelKeyUp(int key) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && state_.ViewMode == ViewKind::kNote) {
        FeldTitelDblClick();
    }
}

// QLineEdit's setText clears the modified flag, so after ShowCurrentNote fills the box only typing
// makes isModified true.
void NoteEditorPanel::FeldTitelDblClick() {
    const QString newTitle = LabelTitel->text();
    // Untouched, the box may hold the shortened title, which must not become the note's title.
    if (newTitle.isEmpty() || !LabelTitel->isModified()) {
        return;
    }
    const std::string title = newTitle.toStdString();
    // Besides the title, the rename gets the editor's text in record form, the caret position and
    // the current time. A false return leaves the box holding what was typed.
    if (!RenameCurrentNote(state_, title, RecordTextFromEditor(Feldinhalt->Text()),
                           Feldinhalt->CaretPosition(), seams_.Now())) {
        return;
    }
    // Setting the text again clears the modified flag, so a later loss of focus does not rename
    // the note once more.
    LabelTitel->setText(newTitle);
    if (!window_.SearchTabShown()) {
        return;
    }
    window_.ShowAllItems();
    // Only the first kResultListRows rows are searched, for an exact title match. The first match
    // is selected; with no match the selection stays as ShowAllItems left it.
    for (int row = 0; row < kResultListRows; ++row) {
        if (state_.ResultList.Cell(row, kListTitle) == title) {
            window_.SelectResultRow(row);
            break;
        }
    }
    window_.EnableRefresh();
}

}  // namespace tq
