#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"
#include "notes/editor_record.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"

namespace tq {

void TFenster::VerweisErstellenClick() {
    if (forms_.QVerweis == nullptr) {
        return;
    }
    if (forms_.QVerweis->isVisible()) {
        forms_.QVerweis->hide();
        return;
    }
    PanelFeldInhalt->CommitEditorText();
    forms_.QVerweis->OpenForLinks();
}

void TFenster::CaptionSeiteGliedernClick() {
    if (forms_.QVerweis == nullptr) {
        return;
    }
    if (forms_.QVerweis->isVisible()) {
        forms_.QVerweis->hide();
        return;
    }
    forms_.QVerweis->OpenForOutline();
}

CrossReferenceWindow& TFenster::CrossReferenceSide() {
    return *partsMeeting_;
}

void TFenster::InsertCrossReferenceLink(const std::string& link) {
    EditorRecord record;
    if (!CurrentEditorRecord(state_, record)) {
        return;
    }
    RichTextMemo* editor = PanelFeldInhalt->Editor();
    const int caret = editor->CaretPosition();
    const QString inserted = QString::fromStdString(link);
    PanelFeldInhalt->InsertTextAtCaret(inserted);
    state_.EditorTextChanged = true;
    PanelFeldInhalt->CommitEditorText();
    PanelFeldInhalt->FormatEditorRange(0, NoteEditorPanel::kWholeTextRenderLength, false);
    editor->SetCaretPosition(caret + static_cast<int>(inserted.size()));
}

}  // namespace tq
