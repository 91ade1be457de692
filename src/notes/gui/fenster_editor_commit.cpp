/*
 * Moves text between the rich-text editor and the current record, and handles copy, paste, refresh
 * and undo for it. Each write turns the editor's whole text into record text with
 * RecordTextFromEditor and passes it to a state function. The editor is then reformatted with
 * FormatEditorRange so that its marks show again. Pasting goes through the system clipboard, so
 * InsertTextAtCaret replaces whatever the clipboard held. The paste command runs insert, commit
 * and refresh in that order, so the record holds the pasted text before the view is redrawn from
 * it.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include "app/gui/fenster.h"
#include "notes/editor_record.h"
#include "notes/markers.h"
#include "platform/rich_text_memo.h"
#include "storage/editor_text.h"

namespace tq {

// True when the lock marker appears anywhere in the editor's text; the paste command then refuses
// to write, while the key-down handler only shows a warning.
bool TFenster::EditorTextLocked() const {
    return Editor()->Text().contains(QLatin1StringView(LockMarker.data(), LockMarker.size()));
}

void TFenster::CommitEditorText() {
    CommitRecordText(state_, RecordTextFromEditor(Editor()->Text()), Editor()->CaretPosition(),
                     seams_.Now());
}

void TFenster::InsertTextAtCaret(const QString& text) {
    // Into the editor only what can be stored: while no record is shown nothing is inserted.
    if (!EditorMayWrite()) {
        return;
    }
    // The text is placed through the clipboard so that the editor's own paste puts it at the
    // caret.
    QGuiApplication::clipboard()->setText(text);
    Editor()->PasteClipboardText();
    Editor()->setFocus();
    // The record gets the editor's whole text after the paste, not only the inserted piece.
    StoreInsertedText(state_, RecordTextFromEditor(Editor()->Text()));
}

void TFenster::ButtonCutCopyClick() {
    const int start = Editor()->SelectionStart();
    const int length = Editor()->SelectionLength();
    // The selected range is reformatted in the editor itself, not only in the copy: its paragraphs
    // get these metrics, and its characters become black, unstyled, white-backed text at the
    // editor font size.
    Editor()->BeginFormatting();
    Editor()->SetParagraphMetrics(start, length, ParagraphMetrics{0, 0, 0, 6, 6});
    CharacterParameters plain;
    plain.mask = static_cast<unsigned>(CharacterMask::kColour) |
                 static_cast<unsigned>(CharacterMask::kSize) |
                 static_cast<unsigned>(CharacterMask::kStyles) |
                 static_cast<unsigned>(CharacterMask::kBackground);
    plain.colour = QColor(0, 0, 0);
    plain.size = state_.EditorFontSize;
    plain.stylesRemoved = kStyleBold | kStyleItalic | kStyleUnderline;
    plain.background = QColor(255, 255, 255);
    Editor()->SetCharacterParameters(start, length, plain);
    Editor()->EndFormatting();
    Editor()->CopyPlainText();
}

void TFenster::MenuPopupKopierenClick() {
    Editor()->CopyPlainText();
}

void TFenster::MenuPopupEinfuegenClick() {
    if (EditorTextLocked()) {
        seams_.ShowMessageBubble("Die Anmerkung ist schreibgeschützt");
        return;
    }
    InsertTextAtCaret(QGuiApplication::clipboard()->text());
    CommitEditorText();
    IconRefreshClick();
}

void TFenster::IconRefreshClick() {
    RefreshCurrentRecord(state_, RecordTextFromEditor(Editor()->Text()), Editor()->CaretPosition(),
                         seams_.Now());
    // The caret is read after the record refresh and set again after the whole-text formatting, so
    // the redraw leaves it where the refresh found it.
    const int caret = Editor()->CaretPosition();
    EnableRefreshTimer();
    FormatEditorRange(0, kWholeTextRenderLength, false);
    Editor()->SetCaretPosition(caret);
}

void TFenster::ImageUndoClick() {
    // Only the editor is rewritten from the snapshot; this method does not change the record.
    Editor()->SetText(EditorTextFromRecord(state_.UndoSnapshot));
    FormatEditorRange(0, kWholeTextRenderLength, false);
}

}  // namespace tq
