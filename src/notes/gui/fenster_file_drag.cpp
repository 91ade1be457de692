#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "notes/file_links.h"
#include "platform/file_drag.h"
#include "platform/rich_text_memo.h"

namespace tq {

namespace {

// A dragged link's path is read up to this many characters.
constexpr qsizetype kDraggedPathLimit = 1000;

}  // namespace

void TFenster::StartDragDropTimer() {
    DragDropTimer->start();
}

void TFenster::FeldInhaltMouseUp() {
    DragDropTimer->stop();
}

void TFenster::DragDropTimerTimer() {
    DragDropTimer->stop();
    const int caret = Editor()->CaretPosition();
    const TextSpan paragraph = Editor()->ParagraphAt(caret);
    const std::optional<QString> link =
        FileLinkAtColumn(QStringView(Editor()->Text()).sliced(paragraph.start, paragraph.length),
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
    setAcceptDrops(false);
    QGuiApplication::setOverrideCursor(Qt::DragCopyCursor);
    seams_.StartFileDrag(Editor(), FileDragMimeData({QString::fromStdString(*document)}));
    QGuiApplication::restoreOverrideCursor();
    setAcceptDrops(true);
}

void TFenster::FormDropFiles(const QStringList& files, bool moveWithoutAsking) {
    if (files.isEmpty()) {
        return;
    }
    if (Registerkarten->currentWidget() != IdeenSeite) {
        Registerkarten->setCurrentWidget(IdeenSeite);
    }
    InsertFileLink(files.first().toStdString(), moveWithoutAsking);
    Editor()->setFocus();
    raise();
    activateWindow();
}

void TFenster::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void TFenster::dragMoveEvent(QDragMoveEvent* event) {
    event->setAccepted(acceptDrops() && !DroppedLocalFiles(event->mimeData()).isEmpty());
}

void TFenster::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedLocalFiles(event->mimeData());
    if (!acceptDrops() || files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The questions about the file wait until the drop is over, so that the program the files
    // came from is not held up by them.
    const bool moveWithoutAsking = event->modifiers().testFlag(Qt::ShiftModifier);
    QTimer::singleShot(
        0, this, [this, files, moveWithoutAsking] { FormDropFiles(files, moveWithoutAsking); });
}

}  // namespace tq
