#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "base/run_handler.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/item_heading.h"
#include "notes/note_view.h"
#include "notes/shown_reference.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"
#include "references/full_citation.h"
#include "storage/editor_text.h"
#include "storage/record_accessors.h"

namespace tq {

namespace {

// The editor is wide enough from here on to lead the created date with the edit count.
constexpr int kEditorWidthForSessions = 470;

}  // namespace

void NoteEditorPanel::ConnectReferenceView() {
    // The heading, the card under it and the citation open the reference in the title-data form;
    // while a note is shown they do nothing of the kind.
    const auto editReference = [this] {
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

void NoteEditorPanel::ShowReference(const std::string& idText) {
    const int row = MakeReferenceCurrent(state_, idText);
    if (row == 0) {
        ShowNothing();
        return;
    }
    const RecordTable& references = state_.ReferenceTable;
    state_.CurrentItemTitle = ShortenHeading(ReferenceHeading(references, row),
                                             TitlePanel()->width(), HeadingPointSize());
    ReferenceView view;
    view.annotation = references.Cell(row, kRefAnnotation);
    view.heading = state_.CurrentItemTitle;
    view.changedDate = tq::ChangedDateLabel(references.Cell(row, kRefChanged), seams_.Now());
    view.createdDate = tq::CreatedDateLabel(references.Cell(row, kRefCreated),
                                            references.Cell(row, kRefEditSessions),
                                            EditorWidth() > kEditorWidthForSessions);
    view.citation = FormatFullCitationPlain(state_);
    ShowReferenceView(view);
}

void NoteEditorPanel::ShowReferenceView(const ReferenceView& view) {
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
    QGuiApplication::clipboard()->setText(LabelVollzitat->text());
}

}  // namespace tq
