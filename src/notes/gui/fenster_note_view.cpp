/*
 * Loads the current note into the editor and its panel, and tells whether the editor may write.
 * ShowNote makes the titled note current, then fills the editor, the title box and the two date
 * labels from its row. When no note row is current, it reads them from a one-row table instead, so
 * the panel shows that empty row rather than the previous note.
 */
#include <QLabel>
#include <QLineEdit>

#include "app/gui/fenster.h"
#include "app/item_heading.h"
#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/note_view.h"
#include "platform/rich_text_memo.h"
#include "storage/editor_text.h"

namespace tq {

namespace {

// Above this width the creation date has room for the edit-session count.
constexpr int kEditorWidthForSessions = 470;

}  // namespace

bool TFenster::ShowNote(const std::string& title) {
    if (!MakeNoteCurrent(state_, title)) {
        // The result is true on every path; when the note cannot be made current, the editor and
        // panel keep what they show.
        return true;
    }
    // A one-row table covering every note column; it is read at row 0 whenever CurrentNoteRow is
    // 0.
    static const RecordTable kNoRecord(1, kNoteColumns + 1);
    const bool known = state_.CurrentNoteRow != 0;
    const RecordTable& notes = known ? state_.NoteTable : kNoRecord;
    const int row = known ? state_.CurrentNoteRow : 0;
    Editor()->SetText(EditorTextFromRecord(notes.Cell(row, kNoteText)));
    UpdateEditorWritable();
    // The title box fits about one byte per (font size - 2) pixels.
    TitleBox()->setText(QString::fromStdString(
        ShortenToWidth(notes.Cell(row, kNoteTitle), PanelFeldInhalt->TitlePanel()->width(),
                       TitleBox()->font().pointSize() - 2)));
    PanelFeldInhalt->ChangedDateLabel()->setText(
        QString::fromStdString(ChangedDateLabel(notes.Cell(row, kNoteChanged), seams_.Now())));
    PanelFeldInhalt->CreatedDateLabel()->setText(QString::fromStdString(
        CreatedDateLabel(notes.Cell(row, kNoteCreated), notes.Cell(row, kNoteEditSessions),
                         Editor()->width() > kEditorWidthForSessions)));
    return true;
}

// The editor may write exactly when a current editor record can be found; the record that was
// found is not used further.
bool TFenster::EditorMayWrite() {
    EditorRecord record;
    return CurrentEditorRecord(state_, record);
}

void TFenster::UpdateEditorWritable() {
    Editor()->SetReadOnlyReason(ReadOnlyReason::kNoCurrentRecord, !EditorMayWrite());
}

}  // namespace tq
