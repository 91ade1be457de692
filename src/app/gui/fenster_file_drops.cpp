#include <QDropEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "base/run_handler.h"
#include "platform/file_drag.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"

namespace tq {

void TFenster::ConnectFileDrops() {
    setAcceptDrops(true);
    // Files dragged over the window, or over a text box on it, become a link in the note.
    const auto take = [this](QDropEvent* event) {
        const QStringList files = DroppedLocalFiles(event->mimeData());
        if (!acceptDrops() || files.isEmpty()) {
            event->ignore();
            return;
        }
        if (event->type() != QEvent::Drop) {
            event->accept();
            return;
        }
        event->acceptProposedAction();
        // The questions about the file wait until the drop is over, so that the program the files
        // came from is not held up by them.
        const bool moveWithoutAsking = event->modifiers().testFlag(Qt::ShiftModifier);
        QTimer::singleShot(0, this, Handled(seams_, [this, files, moveWithoutAsking] {
                               FormDropFiles(files, moveWithoutAsking);
                           }));
    };
    HandFileDragsTo(this, take);
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        HandFileDragsTo(box, take);
    }
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>()) {
        HandFileDragsTo(box->viewport(), take);
    }
}

// Files dropped on the window are linked in the editor.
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

}  // namespace tq
