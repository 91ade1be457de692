/*
 * Wires the pin, star, lock, delete and creation-date icons and carries out their actions. The
 * star and the lock commit the editor text and switch a marker in the current record. They then
 * reload the editor from that record through ShowSwitchedRecordText and redraw the result list.
 * Outside the search tab the pin switches the marker in the editor text itself; in the search tab
 * it works like the star. Deleting asks first, with no as the default, and then clears the editor.
 */
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <string>

#include "base/run_handler.h"
#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/marker_toggles.h"
#include "notes/markers.h"
#include "notes/record_deletion.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"
#include "storage/editor_text.h"
#include "storage/record_accessors.h"

namespace tq {

void NoteEditorPanel::ConnectMarkers() {
    OnClick(ImagePin, Handled(seams_, [this] { OptionAnheftenClick(); }));
    OnClick(ImageStern, Handled(seams_, [this] { OptionMarkierenClick(); }));
    OnClick(IconLock, Handled(seams_, [this] { MenueLockClick(); }));
    OnClick(Image1, Handled(seams_, [this] { IconPapierkorbLoeschenClick(); }));
    OnClick(IconErstelldatum, Handled(seams_, [this] { ZeitstempelClick(); }));
}

void NoteEditorPanel::ShowSwitchedRecordText() {
    EditorRecord record;
    if (!CurrentEditorRecord(state_, record)) {
        return;
    }
    const int caret = Feldinhalt->CaretPosition();
    Feldinhalt->SetText(EditorTextFromRecord(record.table->Cell(record.row, kNoteText)));
    FormatEditorRange(0, kWholeTextRenderLength, false);
    // The caret is clamped to the new length, e.g. a caret at 120 in a text now 110 long goes to
    // 110.
    Feldinhalt->SetCaretPosition(std::min(caret, Feldinhalt->TextLength()));
    // The editor now matches the record, so nothing is left to commit.
    state_.EditorTextChanged = false;
}

void NoteEditorPanel::OptionAnheftenClick() {
    EditorRecord record;
    if (!CurrentEditorRecord(state_, record)) {
        return;
    }
    if (!window_.SearchTabShown()) {
        // The outline has no list row to pin: the editor text itself is switched and stored.
        const int caret = Feldinhalt->CaretPosition();
        const std::string switched =
            ToggleMarker(RecordTextFromEditor(Feldinhalt->Text()), PinMarker);
        Feldinhalt->SetText(EditorTextFromRecord(switched));
        Feldinhalt->SetCaretPosition(std::min(caret, Feldinhalt->TextLength()));
        // The switched text counts as changed before it is committed.
        state_.EditorTextChanged = true;
        CommitEditorText();
        MarkModified(state_, RecordKindOf(record.isReference));
        window_.EnableRefresh();
        return;
    }
    CommitEditorText();
    // The pin stamps with kAlways, the star with kWhenSwitchedOn and the lock with kNever.
    ToggleCurrentRecordMarker(state_, PinMarker, MarkerStamp::kAlways, seams_.Now());
    ShowSwitchedRecordText();
    // The pin in the list row is switched to match the record.
    ToggleListPin(state_, window_.ResultListRow());
    window_.RedrawResultList();
    window_.RestartRefresh();
}

void NoteEditorPanel::OptionMarkierenClick() {
    // What was typed is kept first, as the pin and the lock do.
    CommitEditorText();
    const std::optional<bool> starred =
        ToggleCurrentRecordMarker(state_, StarMarker, MarkerStamp::kWhenSwitchedOn, seams_.Now());
    // Without a result, neither the icon nor the list is touched.
    if (!starred) {
        return;
    }
    ShowSwitchedRecordText();
    // The picture follows the new state: starOn when starred, else starOff.
    ImageStern->setPixmap(*starred ? shownPictures_.starOn : shownPictures_.starOff);
    ToggleListStar(state_, window_.ResultListRow());
    window_.RedrawResultList();
    window_.EnableRefresh();
}

void NoteEditorPanel::MenueLockClick() {
    CommitEditorText();
    if (!ToggleCurrentRecordMarker(state_, LockMarker, MarkerStamp::kNever, seams_.Now())) {
        return;
    }
    // Both databases count as changed, whichever kind of item it is.
    MarkModified(state_, RecordKind::kReference);
    MarkModified(state_, RecordKind::kNote);
    ShowSwitchedRecordText();
    window_.RedrawResultList();
    window_.RestartRefresh();
}

void NoteEditorPanel::IconPapierkorbLoeschenClick() {
    EditorRecord record;
    // With no record shown there is nothing to ask about.
    if (!CurrentEditorRecord(state_, record) ||
        !seams_.ConfirmDefaultNo(DeleteQuestion(LabelTitel->text().toStdString()))) {
        return;
    }
    // The record is deleted only after a yes; then the editor is emptied and the list is filled
    // again.
    DeleteCurrentRecord(state_);
    ShowNothing();
    window_.ShowAllItems();
}

void NoteEditorPanel::ZeitstempelClick() {
    const std::optional<CreationDateQuestion> question = CurrentCreationDateQuestion(state_);
    if (!question) {
        return;
    }
    const std::optional<std::string> typed =
        seams_.AskForText(question->caption, question->prompt, question->created);
    // When AskForText gives back no text, the creation text that was shown is stored again.
    SetCurrentCreationText(state_, typed.value_or(question->created), seams_.Now());
    window_.EnableRefresh();
}

}  // namespace tq
