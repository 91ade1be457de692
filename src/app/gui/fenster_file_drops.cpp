#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "platform/file_drag.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"

namespace tq {

void TFenster::ConnectFileDrops() {
    setAcceptDrops(true);
    // A file dropped on a text box is linked like one dropped anywhere else on the window.
    const auto toWindow = [this](QDropEvent* event) {
        if (event->type() == QEvent::Drop) {
            dropEvent(event);
        } else {
            dragMoveEvent(static_cast<QDragMoveEvent*>(event));
        }
    };
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        HandFileDragsTo(box, toWindow);
    }
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>()) {
        HandFileDragsTo(box->viewport(), toWindow);
    }
}

void TFenster::FormDropFiles(const QStringList& files, bool moveWithoutAsking) {
    if (files.isEmpty()) {
        return;
    }
    if (Registerkarten->currentWidget() != IdeenSeite) {
        Registerkarten->setCurrentWidget(IdeenSeite);
    }
    PanelFeldInhalt->InsertFileLink(files.first().toStdString(), moveWithoutAsking);
    PanelFeldInhalt->Editor()->setFocus();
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
