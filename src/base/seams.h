#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QMimeData;
class QObject;

namespace tq {

// Between two lines of a multi-line message or question: LF CR, in this order.
inline constexpr const char* MessageLineBreak = "\n\r";

// Everything that waits, asks, opens or reads the world. The start-up fills it with the real
// desktop; tests replace it, so no test waits, shows a window or depends on the clock.
class Seams {
  public:
    virtual ~Seams() = default;

    // The local clock.
    virtual QDateTime Now() = 0;
    // Blocks the whole application; nothing is processed meanwhile.
    virtual void Pause(int milliseconds) = 0;

    // The message window: modal with "OK", timed, and the non-modal status.
    virtual bool ShowMessageBubble(const std::string& text) = 0;
    virtual void ShowTimedMessage(const std::string& text, int seconds) = 0;
    virtual bool ShowStatusBubble(const std::string& text, bool visible) = 0;
    // The toolkit's own message box, for places that must not depend on the message window.
    virtual void ShowPlainMessage(const std::string& text) = 0;

    // Yes/no questions; true only for "Ja".
    virtual bool ConfirmDefaultNo(const std::string& question) = 0;
    virtual bool ConfirmDefaultYes(const std::string& question) = 0;
    // A question with its own buttons, in this order, the first one the default; the index of
    // the chosen button. Closing the box without a choice chooses `closeButton`.
    virtual int AskWithButtons(const std::string& caption, const std::string& question,
                               const std::vector<std::string>& buttons, int closeButton) = 0;

    // A question that asks for a line of text, showing `defaultText` to start with; empty when
    // it was cancelled.
    virtual std::optional<std::string> AskForText(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& defaultText) = 0;

    // The open-file dialog, starting in `folder`; `nameFilter` in Qt's form ("Alle (*)").
    struct PickedFile {
        std::optional<std::string> file;  // empty when the dialog was cancelled
        std::string folder;               // where the dialog stood when it closed
    };
    virtual PickedFile PickFileToOpen(const std::string& title, const std::string& folder,
                                      const std::string& nameFilter) = 0;
    // The folder dialog, starting in `folder`; empty when it was cancelled.
    virtual std::optional<std::string> PickFolder(const std::string& title,
                                                  const std::string& folder) = 0;

    // The hourglass over the whole application while a long operation runs, and back.
    virtual void SetBusyCursor(bool busy) = 0;

    // Opens a document or a web address with the program the desktop associates with it; false
    // when the desktop has none (or refused), which the caller must tell the user about.
    virtual bool OpenInShell(const std::string& documentOrUrl) = 0;
    // Runs the modal drag of files out of `source`, offered for copying only; true when they
    // were dropped somewhere.
    virtual bool StartFileDrag(QObject* source, std::unique_ptr<QMimeData> files) = 0;

    // Ends the event loop after the current event, without any save.
    virtual void AskToEnd() = 0;
    // Ends the program without handling a further event, without any save. A real stop never
    // returns, so the work that must still be done (the session lock given back) is set
    // beforehand with WorkBeforeStop and runs first, once.
    void StopAtOnce() {
        if (workBeforeStop_) {
            const std::function<void()> work = std::exchange(workBeforeStop_, nullptr);
            work();
        }
        StopNow();
    }
    // True once either was asked for: from then on nothing may be saved, also not by the closing
    // main window.
    virtual bool EndRequested() const = 0;

    // Total size in bytes of the file system that holds the folder; -1 when it cannot be read.
    virtual long long DriveSize(const std::string& folder) = 0;

  protected:
    // The stop itself, after the work before it.
    virtual void StopNow() = 0;

  private:
    friend class WorkBeforeStop;
    std::function<void()> workBeforeStop_;
};

// While it lives, a stop at once first runs `work`.
class WorkBeforeStop {
  public:
    WorkBeforeStop(Seams& seams, std::function<void()> work) : seams_(seams) {
        seams_.workBeforeStop_ = std::move(work);
    }
    ~WorkBeforeStop() { seams_.workBeforeStop_ = nullptr; }
    WorkBeforeStop(const WorkBeforeStop&) = delete;
    WorkBeforeStop& operator=(const WorkBeforeStop&) = delete;

  private:
    Seams& seams_;
};

}  // namespace tq
