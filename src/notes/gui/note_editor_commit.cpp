/*
 * Moves text between the editor control Feldinhalt and the shown record in state_: committing,
 * inserting at the caret, copying, pasting, refreshing and undoing. Inserts go through the system
 * clipboard and the control's paste, and then the record is stored. After a link or a refresh, the
 * whole text is formatted again and the caret is put back. Pasting is refused while the text holds
 * LockMarker.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/markers.h"
#include "platform/rich_text_memo.h"
#include "storage/editor_text.h"

namespace tq {

bool NoteEditorPanel::EditorTextLocked() const {
    // The text counts as locked as soon as LockMarker appears anywhere in it. The marker is
    // compared as Latin-1 text.
    return Feldinhalt->Text().contains(QLatin1StringView(LockMarker.data(), LockMarker.size()));
}

void NoteEditorPanel::CommitEditorText() {
    CommitRecordText(state_, RecordTextFromEditor(Feldinhalt->Text()), Feldinhalt->CaretPosition(),
                     seams_.Now());
}

void NoteEditorPanel::InsertTextAtCaret(const QString& text) {
    // Into the editor only what can be stored: while no record is shown nothing is inserted.
    if (!EditorMayWrite()) {
        return;
    }
    // The clipboard keeps the inserted text afterwards, replacing whatever it held before.
    QGuiApplication::clipboard()->setText(text);
    Feldinhalt->PasteClipboardText();
    Feldinhalt->setFocus();
    StoreInsertedText(state_, RecordTextFromEditor(Feldinhalt->Text()));
}

void NoteEditorPanel::InsertLinkAtCaret(const QString& link) {
    if (!EditorMayWrite()) {
        return;
    }
    // The caret is read before inserting and is put back after the reformatting. A caret at 40 and
    // a link of 12 characters end at 52.
    const int caret = Feldinhalt->CaretPosition();
    InsertTextAtCaret(link);
    state_.EditorTextChanged = true;
    CommitEditorText();
    FormatEditorRange(0, kWholeTextRenderLength, false);
    Feldinhalt->SetCaretPosition(caret + static_cast<int>(link.size()));
}

// The selection is first given plain formatting: spacing of 6 before and after, black on white,
// the editor's font size, and no bold, italic or underline. Only then is it copied as plain text,
// and the new formatting stays in the editor.
void NoteEditorPanel::ButtonCutCopyClick() {
    const int start = Feldinhalt->SelectionStart();
    const int length = Feldinhalt->SelectionLength();
    Feldinhalt->BeginFormatting();
    Feldinhalt->SetParagraphMetrics(start, length, ParagraphMetrics{0, 0, 0, 6, 6});
    CharacterParameters plain;
    plain.mask = static_cast<unsigned>(CharacterMask::kColour) |
                 static_cast<unsigned>(CharacterMask::kSize) |
                 static_cast<unsigned>(CharacterMask::kStyles) |
                 static_cast<unsigned>(CharacterMask::kBackground);
    plain.colour = QColor(0, 0, 0);
    plain.size = state_.EditorFontSize;
    plain.stylesRemoved = kStyleBold | kStyleItalic | kStyleUnderline;
    plain.background = QColor(255, 255, 255);
    Feldinhalt->SetCharacterParameters(start, length, plain);
    Feldinhalt->EndFormatting();
    Feldinhalt->CopyPlainText();
}

void NoteEditorPanel::MenuPopupKopierenClick() {
    Feldinhalt->CopyPlainText();
}

// After the paste, the text is committed and refreshed, so the pasted text is stored and
// formatted.
void NoteEditorPanel::MenuPopupEinfuegenClick() {
    if (EditorTextLocked()) {
        seams_.ShowMessageBubble("Die Anmerkung ist schreibgeschützt");
        return;
    }
    InsertTextAtCaret(QGuiApplication::clipboard()->text());
    CommitEditorText();
    IconRefreshClick();
}

void NoteEditorPanel::IconRefreshClick() {
    RefreshCurrentRecord(state_, RecordTextFromEditor(Feldinhalt->Text()),
                         Feldinhalt->CaretPosition(), seams_.Now());
    // The caret is read here because the full reformatting below moves it, and it is set back
    // afterwards.
    const int caret = Feldinhalt->CaretPosition();
    window_.EnableRefresh();
    FormatEditorRange(0, kWholeTextRenderLength, false);
    Feldinhalt->SetCaretPosition(caret);
}

// Only the editor is reset to UndoSnapshot, and no record is stored in this method.
void NoteEditorPanel::ImageUndoClick() {
    Feldinhalt->SetText(EditorTextFromRecord(UndoSnapshot));
    FormatEditorRange(0, kWholeTextRenderLength, false);
}

}  // namespace tq
