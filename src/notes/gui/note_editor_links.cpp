/*
 * Follows links in the editor. A double click takes the word around the caret, and FollowLink
 * resolves it against the program state to open a note, a reference, a web address or a linked
 * file. LinkItemsMutually writes a link into two items and reloads the editor if the shown
 * record's text changed under it. Both methods commit the editor text before any record is
 * touched.
 */
#include "notes/editor_record.h"
#include "notes/file_links.h"
#include "notes/follow_link.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/mutual_link.h"
#include "platform/rich_text_memo.h"
#include "storage/editor_text.h"

namespace tq {

namespace {

void ClearSelection(RichTextMemo* editor) {
    // Setting the caret where it already is drops any selection.
    editor->SetCaretPosition(editor->CaretPosition());
}

}  // namespace

QString NoteEditorPanel::WordAtEditorCaret() const {
    return WordAroundCaret(Feldinhalt->Text(), Feldinhalt->CaretPosition());
}

void NoteEditorPanel::FeldinhaltDblClick() {
    const QString word = WordAtEditorCaret();
    if (!IsFollowedWord(word)) {
        return;
    }
    ClearSelection(Feldinhalt);
    FollowLink(word.toStdString());
    // The whole text is rendered again afterwards, without keyword highlighting.
    FormatEditorRange(0, kWholeTextRenderLength, false);
}

bool NoteEditorPanel::FollowLink(const std::string& text) {
    // Refresh stays stopped for the whole jump; no case returns early, so it is always restarted
    // at the end.
    window_.StopRefresh();
    CommitEditorText();
    const LinkTarget target =
        FindLinkTarget(state_, text, Feldinhalt->window()->focusWidget() == Feldinhalt);
    if (!target.message.empty()) {
        seams_.ShowMessageBubble(target.message);
    }
    switch (target.kind) {
        case LinkKind::kTitle:
        case LinkKind::kNote:
            // Only a nonzero row leads to the item; with row zero the view stays as it is and only
            // the message, if any, was shown.
            if (target.row != 0) {
                state_.CurrentNoteNumber = target.key;
                ShowNoteNumbered(target.key);
                window_.BringCurrentItemToTop(target.noteTitle);
            }
            break;
        case LinkKind::kMark:
        case LinkKind::kReference:
            if (target.row != 0) {
                state_.CurrentReferenceId = target.key;
                state_.ViewMode = ViewKind::kReference;
                window_.ShowReference(target.key);
                window_.BringCurrentItemToTop(text);
            }
            break;
        case LinkKind::kWeb:
            if (!target.address.empty()) {
                window_.OpenInShell(target.address);
            }
            break;
        case LinkKind::kFile:
            if (const std::optional<std::string> document =
                    LinkedDocument(state_, target.address)) {
                window_.OpenInShell(*document);
            } else {
                seams_.ShowMessageBubble("Die Datei existiert nicht (mehr)");
            }
            break;
        case LinkKind::kNone:
            break;
    }
    ClearSelection(Feldinhalt);
    window_.RestartRefresh();
    // Always true, whether or not a target was found.
    return true;
}

void NoteEditorPanel::LinkItemsMutually(const std::string& first, const std::string& second) {
    // The editor and its record must agree before and after: the shown record may be one of the
    // two, and a later commit of the editor would otherwise drop the new link.
    if (state_.EditorTextChanged) {
        CommitEditorText();
    }
    if (!tq::LinkItemsMutually(state_, first, second, seams_.Now())) {
        return;
    }
    EditorRecord shown;
    if (!CurrentEditorRecord(state_, shown)) {
        return;
    }
    const QString stored = EditorTextFromRecord(shown.table->Cell(shown.row, kNoteText));
    if (stored != Feldinhalt->Text()) {
        // The caret is saved before SetText and set again after it.
        const int caret = Feldinhalt->CaretPosition();
        Feldinhalt->SetText(stored);
        Feldinhalt->SetCaretPosition(caret);
    }
}

}  // namespace tq
