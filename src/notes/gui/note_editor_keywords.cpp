/*
 * Puts a keyword in front of the caret and stores the changed record text, unless the text already
 * holds that keyword.
 */
#include <QString>
#include <string>

#include "notes/gui/note_editor_panel.h"
#include "notes/keywords.h"
#include "platform/rich_text_memo.h"
#include "storage/editor_text.h"
#include "storage/utf8.h"

namespace tq {

void NoteEditorPanel::InsertKeywordAtCaret(const std::string& keyword) {
    // Selected text stays where it is: the keyword goes in front of it.
    const int caret = Feldinhalt->SelectionStart();
    // The selection is collapsed to its start, so the insert cannot replace the selected text.
    Feldinhalt->Select(caret, 0);
    const std::string text = RecordTextFromEditor(Feldinhalt->Text());
    // The record text is lower-cased before the search.
    if (KeywordOccursIn(keyword, Utf8Lower(text))) {
        seams_.ShowMessageBubble("Das Schlagwort \"" + keyword +
                                 "\" befindet sich schon im Anmerkungstext");
        return;
    }
    if (!EditorMayWrite()) {
        return;
    }
    const QString inserted = QString::fromStdString(keyword);
    InsertTextAtCaret(inserted + u' ');
    StoreTextWithKeyword(state_, RecordTextFromEditor(Feldinhalt->Text()), seams_.Now());
    // The caret goes past the keyword and its blank, e.g. from 10 to 14 for the keyword "Rom".
    Feldinhalt->SetCaretPosition(caret + static_cast<int>(inserted.size()) + 1);
}

}  // namespace tq
