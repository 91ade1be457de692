/*
 * Fills the reference view of the editor panel and wires up its clickable parts.
 * ConnectReferenceView ties the heading, the card image and the citation to the title-data form,
 * and ties the citation icon to the clipboard copy. ShowReferenceView writes the fields of a
 * ReferenceView into the editor, the title box, the two date labels and the citation label.
 * HeadingPointSize and EditorWidth report the sizes that ShowReference needs to shorten the
 * heading and to decide on the session count.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "base/run_handler.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"
#include "storage/editor_text.h"

namespace tq {

// The card and the citation icon are found by object name, so they must already be children of the
// panel when this runs.
void NoteEditorPanel::ConnectReferenceView() {
    // The heading, the card under it and the citation open the reference in the title-data form;
    // while a note is shown they do nothing of the kind.
    const auto editReference = [this] {
        // The view is checked at click time, so the same handlers serve both views; in the note
        // view a click on the title box only starts editing it.
        if (state_.ViewMode == ViewKind::kReference) {
            window_.EditShownReference();
        }
    };
    OnClick(LabelTitel, Handled(seams_, editReference));
    OnClick(findChild<QLabel*>(QStringLiteral("Image3")), Handled(seams_, editReference));
    OnClick(LabelVollzitat, Handled(seams_, editReference));
    OnClick(findChild<QLabel*>(QStringLiteral("IconPictureZitat")),
            Handled(seams_, [this] { LabelVollzitatClick(); }));
}

void NoteEditorPanel::ShowReferenceView(const ReferenceView& view) {
    // The annotation goes through the same conversion as a note's text. The current record has
    // changed, so whether the editor may write is decided again.
    Feldinhalt->SetText(EditorTextFromRecord(view.annotation));
    UpdateEditorWritable();
    LabelTitel->setText(QString::fromStdString(view.heading));
    LabelGeaendertAm->setText(QString::fromStdString(view.changedDate));
    LabelErstelltAm->setText(QString::fromStdString(view.createdDate));
    LabelVollzitat->setText(QString::fromStdString(view.citation));
}

int NoteEditorPanel::HeadingPointSize() const {
    return LabelTitel->font().pointSize();
}

int NoteEditorPanel::EditorWidth() const {
    return Feldinhalt->width();
}

void NoteEditorPanel::LabelVollzitatClick() {
    seams_.ShowTimedMessage("Zitat in die Zwischenablage kopiert", 1);
    // The label's text is copied as it is shown, so this is the citation that ShowReferenceView or
    // ShowCitation set last.
    QGuiApplication::clipboard()->setText(LabelVollzitat->text());
}

}  // namespace tq
