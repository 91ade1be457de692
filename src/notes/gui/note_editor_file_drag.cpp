/*
 * Drags a linked file out of the editor when the mouse is held on a file link. A mouse press
 * starts a timer and a mouse release stops it. If the timer fires first, the link at the caret is
 * resolved to a document and handed to the platform file drag. The handler stops the timer before
 * anything else, so each press gives at most one drag.
 */
#include <QGuiApplication>
#include <QTimer>

#include "base/run_handler.h"
#include "notes/file_links.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/file_drag.h"
#include "platform/form_building.h"
#include "platform/rich_text_memo.h"

namespace tq {

namespace {

// A dragged link's path is read up to this many characters.
constexpr qsizetype kDraggedPathLimit = 1000;

}  // namespace

void NoteEditorPanel::ConnectFileLinks() {
    DragDropTimer = Named(new QTimer(this), "DragDropTimer");
    // A press must be held for half a second before it counts as a drag.
    DragDropTimer->setInterval(500);
    connect(DragDropTimer, &QTimer::timeout, this,
            Handled(seams_, [this] { DragDropTimerTimer(); }));
}

void NoteEditorPanel::StartDragDropTimer() {
    DragDropTimer->start();
}

void NoteEditorPanel::FeldInhaltMouseUp() {
    DragDropTimer->stop();
}

void NoteEditorPanel::DragDropTimerTimer() {
    DragDropTimer->stop();
    const int caret = Feldinhalt->CaretPosition();
    const TextSpan paragraph = Feldinhalt->ParagraphAt(caret);
    const std::optional<QString> link =
        FileLinkAtColumn(QStringView(Feldinhalt->Text()).sliced(paragraph.start, paragraph.length),
                         caret - paragraph.start);
    if (!link) {
        return;
    }
    const std::optional<std::string> document =
        LinkedDocument(state_, link->sliced(7).left(kDraggedPathLimit).toStdString());
    if (!document) {
        seams_.ShowMessageBubble("Die Datei existiert nicht (mehr)");
        return;
    }
    // Our own document must not come back in as a new link while it is dragged over us.
    window_.AcceptFileDrops(false);
    // The drag cursor and the closed drop target are both undone, in reverse order, once
    // StartFileDrag returns.
    QGuiApplication::setOverrideCursor(Qt::DragCopyCursor);
    seams_.StartFileDrag(Feldinhalt, FileDragMimeData({QString::fromStdString(*document)}));
    QGuiApplication::restoreOverrideCursor();
    window_.AcceptFileDrops(true);
}

}  // namespace tq
