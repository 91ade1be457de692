/*
 * Renames the current note from the title box, either when the focus leaves the box or when Enter
 * is released, and only while a note is shown. FeldTitelDblClick passes the new title, together
 * with the editor's text and caret, to RenameCurrentNote. When that succeeds and the search tab is
 * shown, it reruns the list and selects the renamed note's row.
 */
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "notes/editor_record.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "platform/widget_events.h"
#include "storage/editor_text.h"

namespace tq {

void TFenster::ConnectNoteRename() {
    connect(TitleBox(), &QLineEdit::editingFinished, this, [this] {
        // Enter is handled with the key's release; here only the loss of focus counts.
        if (!TitleBox()->hasFocus()) {
            LabelTitelExit();
        }
    });
    OnKeyUp(TitleBox(), [this](int key) { LabelTitelKeyUp(key); });
}

void TFenster::LabelTitelExit() {
    if (state_.ViewMode == ViewKind::kNote) {
        FeldTitelDblClick();
    }
}

void TFenster::LabelTitelKeyUp(int key) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && state_.ViewMode == ViewKind::kNote) {
        FeldTitelDblClick();
    }
}

void TFenster::FeldTitelDblClick() {
    const QString newTitle = TitleBox()->text();
    // Untouched, the box may hold the shortened title, which must not become the note's title.
    if (newTitle.isEmpty() || !TitleBox()->isModified()) {
        return;
    }
    const std::string title = newTitle.toStdString();
    // When the rename is refused, the box keeps the text as the user typed it.
    if (!RenameCurrentNote(state_, title, RecordTextFromEditor(Editor()->Text()),
                           Editor()->CaretPosition(), seams_.Now())) {
        return;
    }
    // setText clears the box's modified flag, so the next loss of focus does not rename the note
    // again with the same title.
    TitleBox()->setText(newTitle);
    if (RegisterSuche->currentWidget() != SeiteVolltextsuche) {
        return;
    }
    SeiteVolltextsuche->AlleAnzeigenClick();
    // Rows are compared with the exact title and the first match is selected; when no row matches,
    // the selection stays unchanged.
    for (int row = 0; row < kResultListRows; ++row) {
        if (state_.ResultList.Cell(row, kListTitle) == title) {
            SeiteVolltextsuche->SetCurrentRow(row);
            break;
        }
    }
    EnableRefreshTimer();
}

}  // namespace tq
