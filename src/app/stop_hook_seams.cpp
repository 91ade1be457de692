/*
 * Wraps another Seams and passes every call it overrides except StopAtOnce straight to that inner
 * object, with the same arguments, returning the inner result unchanged. StopAtOnce first runs the
 * stored beforeStop_ callback and only then stops through the inner seams, so work such as giving
 * back the session lock is done before a stop that may not return. The wrapper holds only a
 * reference to the inner seams, which must outlive it.
 */
#include "app/stop_hook_seams.h"

#include <QMimeData>
#include <utility>

namespace tq {

// Keeps a reference to `inner`, not a copy; `beforeStop` may be empty, and then a stop goes
// straight through.
StopHookSeams::StopHookSeams(Seams& inner, std::function<void()> beforeStop)
    : inner_(inner), beforeStop_(std::move(beforeStop)) {}

QDateTime StopHookSeams::Now() {
    return inner_.Now();
}

void StopHookSeams::Pause(int milliseconds) {
    inner_.Pause(milliseconds);
}

bool StopHookSeams::ShowMessageBubble(const std::string& text) {
    return inner_.ShowMessageBubble(text);
}

void StopHookSeams::ShowTimedMessage(const std::string& text, int seconds) {
    inner_.ShowTimedMessage(text, seconds);
}

bool StopHookSeams::ShowStatusBubble(const std::string& text, bool visible) {
    return inner_.ShowStatusBubble(text, visible);
}

void StopHookSeams::ShowPlainMessage(const std::string& text) {
    inner_.ShowPlainMessage(text);
}

bool StopHookSeams::ConfirmDefaultNo(const std::string& question) {
    return inner_.ConfirmDefaultNo(question);
}

bool StopHookSeams::ConfirmDefaultYes(const std::string& question) {
    return inner_.ConfirmDefaultYes(question);
}

int StopHookSeams::AskWithButtons(const std::string& caption, const std::string& question,
                                  const std::vector<std::string>& buttons, int closeButton) {
    return inner_.AskWithButtons(caption, question, buttons, closeButton);
}

Seams::PickedFile StopHookSeams::PickFileToOpen(const std::string& title, const std::string& folder,
                                                const std::string& nameFilter) {
    return inner_.PickFileToOpen(title, folder, nameFilter);
}

void StopHookSeams::SetBusyCursor(bool busy) {
    inner_.SetBusyCursor(busy);
}

bool StopHookSeams::OpenInShell(const std::string& documentOrUrl) {
    return inner_.OpenInShell(documentOrUrl);
}

bool StopHookSeams::StartFileDrag(QObject* source, std::unique_ptr<QMimeData> files) {
    return inner_.StartFileDrag(source, std::move(files));
}

void StopHookSeams::AskToEnd() {
    inner_.AskToEnd();
}

void StopHookSeams::StopAtOnce() {
    // The callback runs first because the inner stop may end the process without coming back; an
    // empty callback is skipped.
    if (beforeStop_) {
        beforeStop_();
    }
    inner_.StopAtOnce();
}

bool StopHookSeams::EndRequested() const {
    return inner_.EndRequested();
}

long long StopHookSeams::DriveSize(const std::string& folder) {
    return inner_.DriveSize(folder);
}

}  // namespace tq
