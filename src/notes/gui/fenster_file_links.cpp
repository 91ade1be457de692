#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "app/gui/fenster.h"
#include "notes/file_links.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// Every file, also those without an extension.
constexpr const char* kAnyFileFilter = "*.* (*)";

bool ShiftHeld() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

void TFenster::ConnectFileLinks() {
    // The menu item names the same command; without a handler of its own it would do nothing.
    connect(DragDropTimer, &QTimer::timeout, this, [this] { DragDropTimerTimer(); });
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

void TFenster::DateiverweisClick() {
    const std::string filesFolder = FilesFolder(state_);
    QDir().mkpath(QString::fromStdString(filesFolder));
    const Seams::PickedFile picked = seams_.PickFileToOpen(
        "Dateiverweis", state_.Settings.GetSetting("letztesverzeichnis", filesFolder),
        kAnyFileFilter);
    std::string folder = picked.folder;
    if (picked.file) {
        InsertFileLink(*picked.file, ShiftHeld());
        folder = QFileInfo(QString::fromStdString(*picked.file)).absolutePath().toStdString();
    }
    if (!folder.empty()) {
        state_.Settings.SetSetting("letztesverzeichnis", folder);
    }
}

void TFenster::InsertFileLink(const std::string& path, bool moveWithoutAsking) {
    // Only a shown record can take the link; nothing is copied for a link with no place to go.
    if (!EditorMayWrite()) {
        return;
    }
    const std::optional<std::string> link = MakeFileLink(state_, path, moveWithoutAsking, seams_);
    if (!link) {
        return;
    }
    // A file dropped from another program arrives while that program is the active one.
    Editor()->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
    InsertTextAtCaret(QString::fromStdString(*link));
    CommitEditorText();
    EnableRefreshTimer();
}

}  // namespace tq
