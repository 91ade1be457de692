/*
 * Follows links from the editor and keeps the editor in step with the records after two items are
 * linked to each other. A double click takes the word around the caret and, if it is a followed
 * word, hands it to FollowLink. FollowLink commits the editor, resolves the target in the state,
 * and then shows a note or reference, opens a web address, or opens a linked file.
 * LinkItemsMutually commits pending edits before linking and reloads the editor from the shown
 * record afterwards, because that record may have gained the new link.
 */
#include <QTimer>

#include "app/gui/fenster.h"
#include "app/shell_open.h"
#include "notes/editor_record.h"
#include "notes/file_links.h"
#include "notes/follow_link.h"
#include "notes/mutual_link.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "storage/editor_text.h"

namespace tq {

namespace {

void ClearSelection(RichTextMemo* editor) {
    // Setting the caret to the position it already has drops the selection without moving the
    // caret.
    editor->SetCaretPosition(editor->CaretPosition());
}

}  // namespace

QString TFenster::WordAtEditorCaret() const {
    return WordAroundCaret(Editor()->Text(), Editor()->CaretPosition());
}

void TFenster::FeldinhaltDblClick() {
    const QString word = WordAtEditorCaret();
    if (!IsFollowedWord(word)) {
        return;
    }
    ClearSelection(Editor());
    FollowLink(word.toStdString());
    FormatEditorRange(0, kWholeTextRenderLength, false);
}

bool TFenster::FollowLink(const std::string& text) {
    // The refresh timer stays stopped while the link is followed; RestartRefreshTimer turns it
    // back on at the end.
    Timer->stop();
    // The commit comes before the target changes the current note or reference, so the edits are
    // stored in the record they were made in.
    CommitEditorText();
    // The lookup is told whether the editor holds the focus.
    const LinkTarget target = FindLinkTarget(state_, text, focusWidget() == Editor());
    if (!target.message.empty()) {
        seams_.ShowMessageBubble(target.message);
    }
    switch (target.kind) {
        case LinkKind::kTitle:
        case LinkKind::kNote:
            // Row 0 stands for no found record; in that case only the message, if there is one, is
            // shown.
            if (target.row != 0) {
                state_.CurrentNoteNumber = target.key;
                ShowNote(target.noteTitle);
                SeiteVolltextsuche->BringCurrentItemToTop(target.noteTitle);
            }
            break;
        case LinkKind::kMark:
        case LinkKind::kReference:
            if (target.row != 0) {
                state_.CurrentReferenceId = target.key;
                state_.ViewMode = ViewKind::kReference;
                ShowReference(target.key);
                // A reference is brought to the top by the link text itself, while a note is
                // brought to the top by its title.
                SeiteVolltextsuche->BringCurrentItemToTop(text);
            }
            break;
        case LinkKind::kWeb:
            if (!target.address.empty()) {
                OpenInShellOrTell(seams_, target.address);
            }
            break;
        case LinkKind::kFile:
            if (const std::optional<std::string> document =
                    LinkedDocument(state_, target.address)) {
                OpenInShellOrTell(seams_, *document);
            } else {
                seams_.ShowMessageBubble("Die Datei existiert nicht (mehr)");
            }
            break;
        case LinkKind::kNone:
            break;
    }
    ClearSelection(Editor());
    RestartRefreshTimer();
    // Returns true on every path, whatever kind the target had.
    return true;
}

void TFenster::LinkItemsMutually(const std::string& first, const std::string& second) {
    // The editor and its record must agree before and after: the shown record may be one of the
    // two, and a later commit of the editor would otherwise drop the new link.
    if (state_.EditorTextChanged) {
        CommitEditorText();
    }
    // When the linking fails, nothing more happens and the editor keeps its text.
    if (!tq::LinkItemsMutually(state_, first, second, seams_.Now())) {
        return;
    }
    EditorRecord shown;
    if (!CurrentEditorRecord(state_, shown)) {
        return;
    }
    const QString stored = EditorTextFromRecord(shown.table->Cell(shown.row, kNoteText));
    // The editor is rewritten only when the stored text differs. The caret is restored by its
    // number, so it keeps its offset from the start: caret 40 stays at 40 even when text was added
    // before it.
    if (stored != Editor()->Text()) {
        const int caret = Editor()->CaretPosition();
        Editor()->SetText(stored);
        Editor()->SetCaretPosition(caret);
    }
}

void TFenster::FollowBacklink(const std::string& link) {
    FollowLink(link);
}

const QObject* TFenster::ResultList() const {
    return SeiteVolltextsuche->ListAsDragSource();
}

}  // namespace tq
