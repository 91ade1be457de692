#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "notes/file_links.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"

namespace tq {

namespace {

// Every file, also those without an extension.
constexpr const char* kAnyFileFilter = "*.* (*)";

bool ShiftHeld() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

void NoteEditorPanel::DateiverweisClick() {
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

void NoteEditorPanel::InsertFileLink(const std::string& path, bool moveWithoutAsking) {
    // Only a shown record can take the link; nothing is copied for a link with no place to go.
    if (!EditorMayWrite()) {
        return;
    }
    const std::optional<std::string> link = MakeFileLink(state_, path, moveWithoutAsking, seams_);
    if (!link) {
        return;
    }
    // A file dropped from another program arrives while that program is the active one.
    Feldinhalt->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
    InsertTextAtCaret(QString::fromStdString(*link));
    CommitEditorText();
    window_.EnableRefresh();
}

}  // namespace tq
