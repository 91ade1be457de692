/*
 * Shows the current note or reference in the editor panel and does the editor's part of the
 * deferred refresh. ShowNote and ShowNoteNumbered make a note current, and ShowCurrentNote then
 * fills the editor, the title and the dates from its row. ShowReference does the same for a
 * reference through a ReferenceView. BeginRefresh pauses the editor's painting and sets
 * refreshPaintingPaused_; EndRefresh renders the markup, shows the markers, links and keywords,
 * and resumes painting only when that flag is set. Each change of the shown text is followed by
 * UpdateEditorWritable, which makes the editor read-only whenever there is no current record.
 */
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "notes/editor_record.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/item_heading.h"
#include "notes/note_view.h"
#include "notes/shown_reference.h"
#include "notes/text_markers_found.h"
#include "platform/rich_text_memo.h"
#include "references/full_citation.h"
#include "storage/editor_text.h"
#include "storage/record_accessors.h"
#include "storage/words.h"

namespace tq {

namespace {

// Above this width the creation date has room for the edit-session count.
constexpr int kEditorWidthForSessions = 470;
// Beyond any note's text: the editor puts the caret at the end.
constexpr int kCaretAtEnd = 1000;
// What is rendered of a new note's text at once.
constexpr int kRenderedStart = 100;

// Picks one of the two pictures by the marker's state.
void ShowPicture(QLabel* marker, bool on, const QPixmap& onPicture, const QPixmap& offPicture) {
    marker->setPixmap(on ? onPicture : offPicture);
}

}  // namespace

// Always returns true, even when no note of that title became current; in that case the editor
// keeps what it showed before.
bool NoteEditorPanel::ShowNote(const std::string& title) {
    if (MakeNoteCurrent(state_, title)) {
        ShowCurrentNote();
    }
    return true;
}

bool NoteEditorPanel::ShowNoteNumbered(const std::string& number, const NoteLinkIndex* index) {
    if (MakeNoteCurrentByNumber(state_, number, index)) {
        ShowCurrentNote();
    }
    return true;
}

void NoteEditorPanel::ShowCurrentNote() {
    // With CurrentNoteRow 0, every field is read from row 0 of this static one-row table rather
    // than from the note table.
    static const RecordTable kNoRecord(1, kNoteColumns + 1);
    const bool known = state_.CurrentNoteRow != 0;
    const RecordTable& notes = known ? state_.NoteTable : kNoRecord;
    const int row = known ? state_.CurrentNoteRow : 0;
    Feldinhalt->SetText(EditorTextFromRecord(notes.Cell(row, kNoteText)));
    UpdateEditorWritable();
    // The title box fits about one byte per (font size - 2) pixels.
    LabelTitel->setText(QString::fromStdString(ShortenToWidth(
        notes.Cell(row, kNoteTitle), PanelTitel->width(), LabelTitel->font().pointSize() - 2)));
    LabelGeaendertAm->setText(
        QString::fromStdString(tq::ChangedDateLabel(notes.Cell(row, kNoteChanged), seams_.Now())));
    // The edit-session count is asked for only when the editor is wider than 470 pixels.
    LabelErstelltAm->setText(QString::fromStdString(
        tq::CreatedDateLabel(notes.Cell(row, kNoteCreated), notes.Cell(row, kNoteEditSessions),
                             Feldinhalt->width() > kEditorWidthForSessions)));
}

void NoteEditorPanel::ShowReference(const std::string& idText) {
    const int row = MakeReferenceCurrent(state_, idText);
    // MakeReferenceCurrent gives row 0 for an id it does not know.
    if (row == 0) {
        ShowNothing();
        return;
    }
    const RecordTable& references = state_.ReferenceTable;
    // The shortened heading is both kept as CurrentItemTitle and shown. It is fitted to the title
    // panel's width and the heading's font size.
    state_.CurrentItemTitle = ShortenHeading(ReferenceHeading(references, row),
                                             TitlePanel()->width(), HeadingPointSize());
    ReferenceView view;
    view.annotation = references.Cell(row, kRefAnnotation);
    view.heading = state_.CurrentItemTitle;
    view.changedDate = tq::ChangedDateLabel(references.Cell(row, kRefChanged), seams_.Now());
    view.createdDate = tq::CreatedDateLabel(references.Cell(row, kRefCreated),
                                            references.Cell(row, kRefEditSessions),
                                            EditorWidth() > kEditorWidthForSessions);
    // The citation is built from the program state, so it must come after MakeReferenceCurrent.
    view.citation = FormatFullCitationPlain(state_);
    ShowReferenceView(view);
}

void NoteEditorPanel::FocusNewNote() {
    Feldinhalt->setFocus();
    Feldinhalt->SetCaretPosition(kCaretAtEnd);
    // Only the first 100 characters are rendered here, without keyword highlighting; the rest is
    // rendered as the user types.
    FormatEditorRange(0, kRenderedStart, false);
}

void NoteEditorPanel::ShowNothing() {
    Feldinhalt->SetText(QString());
    LabelTitel->clear();
    UpdateEditorWritable();
}

bool NoteEditorPanel::EditorMayWrite() {
    EditorRecord record;
    return CurrentEditorRecord(state_, record);
}

void NoteEditorPanel::UpdateEditorWritable() {
    Feldinhalt->SetReadOnlyReason(ReadOnlyReason::kNoCurrentRecord, !EditorMayWrite());
}

void NoteEditorPanel::BeginRefresh() {
    // Only the first link tree is cleared here.
    BaumVerweise->clear();
    // Hiding the editor instead would take the focus away from the user's typing.
    Feldinhalt->setUpdatesEnabled(false);
    refreshPaintingPaused_ = true;
}

void NoteEditorPanel::ShowNoteOfRefresh(const std::optional<std::string>& noteNumber,
                                        int borderSpacing) {
    if (noteNumber) {
        ShowNoteNumbered(*noteNumber);
        // An empty number, or one that matches no note, leaves "-1" as the current note number.
        // When no number is given, the current note stays as it is, but the border is still set
        // and the citation panel still hidden.
        const bool found = !noteNumber->empty() && state_.CurrentNoteRow != 0;
        state_.CurrentNoteNumber = found ? *noteNumber : "-1";
    }
    SetEditorBorderSpacing(borderSpacing, borderSpacing);
    PanelVollzitat2->hide();
}

void NoteEditorPanel::ShowCitation(const std::string& citation, const QString& fontFamily,
                                   int panelHeight, int editorTopSpacing) {
    QFont citationFont = LabelVollzitat->font();
    citationFont.setFamily(fontFamily);
    citationFont.setPointSize(state_.EditorFontSize);
    LabelVollzitat->setFont(citationFont);
    LabelVollzitat->setText(QString::fromStdString(citation));
    // Only the top spacing changes, so the right spacing is kept. The panel takes the editor's
    // width so that it covers the editor's top.
    SetEditorBorderSpacing(editorTopSpacing, EditorBorderSpacing().right());
    PanelVollzitat2->resize(Feldinhalt->width(), panelHeight);
    PlaceCitationPanel();
    PanelVollzitat2->show();
}

void NoteEditorPanel::EndRefresh(bool mainPageShown, const MarkerPictures& pictures,
                                 int shortTextCaret) {
    // The text is read back from the editor after the window has shown the item, so the markers
    // come from what is displayed.
    const std::string text = RecordTextFromEditor(Feldinhalt->Text());
    const TextMarkers markers = MarkersOf(text);
    shownPictures_ = pictures;
    // Away from the main page, only the word wrap, the star and the painting are updated; the
    // snapshot, the undo icon and the change flag stay as they were.
    if (mainPageShown) {
        FormatEditorRange(0, kWholeTextRenderLength, false);
        // The rendered text becomes the baseline for undo. The undo icon stays hidden and
        // EditorTextChanged stays false until the user edits.
        UndoSnapshot = text;
        IconUndo->hide();
        state_.EditorTextChanged = false;
        ShowPicture(ImagePin, markers.pinned, pictures.pinOn, pictures.pinOff);
        IconLock->setVisible(markers.locked);
        // The length is counted in bytes. For example, with a 5-byte text and shortTextCaret 10
        // the caret is set to 10; a text of 10 bytes or more keeps its caret.
        if (text.size() < static_cast<size_t>(shortTextCaret)) {
            Feldinhalt->SetCaretPosition(shortTextCaret);
        }
        ShowBacklinkPanel();
        const std::string keywords = KeywordsFoundIn(text, state_.KeywordList);
        PanelVergebeneKeywords->setText(QString::fromStdString(keywords));
        PanelVergebeneKeywords->setVisible(!keywords.empty());
    }
    Feldinhalt->SetWordWrap(!markers.noWordWrap);
    ShowPicture(ImageStern, markers.starred, pictures.starOn, pictures.starOff);
    // Painting resumes only if BeginRefresh paused it, so an EndRefresh without a BeginRefresh
    // leaves the updates setting alone.
    if (refreshPaintingPaused_) {
        Feldinhalt->setUpdatesEnabled(true);
        refreshPaintingPaused_ = false;
    }
}

}  // namespace tq
