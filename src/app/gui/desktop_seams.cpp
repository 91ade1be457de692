/*
 * Carries out the seams with Qt and the splash form. Messages and bubbles go to the splash object,
 * while questions and file choices open modal toolkit dialogs over DialogParent. The clock,
 * cursor, shell and drive queries call Qt directly. Pauses go through the sleep function given to
 * the constructor and process no events. Two flags persist between calls: whether the override
 * cursor is set, so that setting and restoring stay paired, and whether an end was asked for,
 * which EndRequested reads back.
 */
#include "app/gui/desktop_seams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStorageInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <utility>

#include "app/gui/form_splash.h"
#include "app/gui/questions.h"
#include "platform/file_drag.h"

namespace tq {

DesktopSeams::DesktopSeams(TFormSplash& splash, std::function<void(int)> sleep)
    : splash_(splash), sleep_(std::move(sleep)) {}

QWidget* DesktopSeams::DialogParent() const {
    QWidget* onTop = splash_.ShownOnTopWindow();
    return onTop != nullptr ? onTop : splash_.ReferenceWindow();
}

void DesktopSeams::SleepBlocking(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QDateTime DesktopSeams::Now() {
    return QDateTime::currentDateTime();
}

// Negative durations become zero before reaching the sleep function, so -50 sleeps for 0 ms.
void DesktopSeams::Pause(int milliseconds) {
    // Deliberately no event processing: nothing may happen while the program waits.
    sleep_(milliseconds > 0 ? milliseconds : 0);
}

bool DesktopSeams::ShowMessageBubble(const std::string& text) {
    return splash_.ShowMessageBubble(text);
}

void DesktopSeams::ShowTimedMessage(const std::string& text, int seconds) {
    // The timed message waits through Pause, so a recording sleep given by tests also sees this
    // wait.
    splash_.ShowTimedMessage(text, seconds, [this](int milliseconds) { Pause(milliseconds); });
}

bool DesktopSeams::ShowStatusBubble(const std::string& text, bool visible) {
    return splash_.ShowStatusBubble(text, visible);
}

void DesktopSeams::ShowPlainMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, "Tarvelinquist", DisplayLineBreaks(text),
                    QMessageBox::NoButton, DialogParent());
    // Plain text format shows angle brackets and ampersands literally rather than as rich text.
    box.setTextFormat(Qt::PlainText);
    // The single OK button is both default and escape button, so Enter, Escape and closing the box
    // all end it the same way.
    QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool DesktopSeams::ConfirmDefaultNo(const std::string& question) {
    return tq::ConfirmDefaultNo(DialogParent(), question);
}

bool DesktopSeams::ConfirmDefaultYes(const std::string& question) {
    return tq::ConfirmDefaultYes(DialogParent(), question);
}

int DesktopSeams::AskWithButtons(const std::string& caption, const std::string& question,
                                 const std::vector<std::string>& buttons, int closeButton) {
    return tq::AskWithButtons(DialogParent(), caption, question, buttons, 0, closeButton);
}

std::optional<std::string> DesktopSeams::AskForText(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& defaultText) {
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Cancel, Escape or closing gives no value; an accepted empty field gives an empty string, not
    // nullopt.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

Seams::PickedFile DesktopSeams::PickFileToOpen(const std::string& title, const std::string& folder,
                                               const std::string& nameFilter) {
    QFileDialog dialog(DialogParent(), QString::fromStdString(title),
                       QString::fromStdString(folder), QString::fromStdString(nameFilter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    PickedFile picked;
    // The file is set only on acceptance with a selection; the folder is reported either way, so a
    // cancelled pick still tells where the user browsed.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        picked.file = dialog.selectedFiles().first().toStdString();
    }
    picked.folder = dialog.directory().absolutePath().toStdString();
    return picked;
}

std::optional<std::string> DesktopSeams::PickFolder(const std::string& title,
                                                    const std::string& folder) {
    const QString picked = QFileDialog::getExistingDirectory(
        DialogParent(), QString::fromStdString(title), QString::fromStdString(folder));
    // A cancelled folder dialog returns an empty string, which becomes nullopt.
    if (picked.isEmpty()) {
        return std::nullopt;
    }
    return picked.toStdString();
}

void DesktopSeams::SetBusyCursor(bool busy) {
    // Only one hourglass at a time, however often a long operation asks for it.
    if (busy && !busyCursorShown_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!busy && busyCursorShown_) {
        QApplication::restoreOverrideCursor();
    }
    // Recording the asked state after either branch pairs each setOverrideCursor with one
    // restoreOverrideCursor: true, true, false sets once and restores once.
    busyCursorShown_ = busy;
}

bool DesktopSeams::OpenInShell(const std::string& documentOrUrl) {
    const QString target = QString::fromStdString(documentOrUrl);
    // Text containing a scheme separator is taken as a URL; anything else, such as a plain path,
    // becomes a file URL.
    const QUrl url =
        target.contains(QStringLiteral("://")) ? QUrl(target) : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}

bool DesktopSeams::StartFileDrag(QObject* source, std::unique_ptr<QMimeData> files) {
    return RunCopyDrag(source, std::move(files));
}

void DesktopSeams::AskToEnd() {
    endRequested_ = true;
    // The flag is set first, so EndRequested is already true even when the loop never runs to
    // deliver this quit.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void DesktopSeams::StopNow() {
    endRequested_ = true;
    // Called when continuing could only do harm, e.g. the data in memory can no longer be
    // trusted; saving it would overwrite good files, so the process ends here, running neither
    // pending events nor exit handlers. The non-zero code tells a caller it was not a normal end.
    std::_Exit(EXIT_FAILURE);
}

long long DesktopSeams::DriveSize(const std::string& folder) {
    const QStorageInfo info(QString::fromStdString(folder));
    // An unreadable or not-ready volume, or a zero total, gives -1, so callers can tell an unknown
    // size from a real one.
    if (info.isValid() && info.isReady() && info.bytesTotal() > 0) {
        return info.bytesTotal();
    }
    return -1;
}

}  // namespace tq
