#pragma once

#include <functional>

#include "base/seams.h"

namespace tq {

class TFormSplash;

// The real world behind the seams: the clock, blocking pauses, the message window, the toolkit's
// boxes, the desktop's file associations and the file system.
class DesktopSeams : public Seams {
  public:
    // `sleep` blocks the calling thread for the given milliseconds; tests give one that only
    // records them.
    explicit DesktopSeams(TFormSplash& splash, std::function<void(int)> sleep = SleepBlocking);
    static void SleepBlocking(int milliseconds);

    QDateTime Now() override;
    void Pause(int milliseconds) override;

    bool ShowMessageBubble(const std::string& text) override;
    void ShowTimedMessage(const std::string& text, int seconds) override;
    bool ShowStatusBubble(const std::string& text, bool visible) override;
    void ShowPlainMessage(const std::string& text) override;

    bool ConfirmDefaultNo(const std::string& question) override;
    bool ConfirmDefaultYes(const std::string& question) override;
    int AskWithButtons(const std::string& caption, const std::string& question,
                       const std::vector<std::string>& buttons, int closeButton) override;
    std::optional<std::string> AskForText(const std::string& caption, const std::string& prompt,
                                          const std::string& defaultText) override;
    PickedFile PickFileToOpen(const std::string& title, const std::string& folder,
                              const std::string& nameFilter) override;
    std::optional<std::string> PickFolder(const std::string& title,
                                          const std::string& folder) override;

    void SetBusyCursor(bool busy) override;
    bool OpenInShell(const std::string& documentOrUrl) override;
    bool StartFileDrag(QObject* source, std::unique_ptr<QMimeData> files) override;

    // Quits the event loop after the current event. QCoreApplication::quit does nothing while the
    // loop is not running yet (an end asked for during start-up), so main() checks EndRequested()
    // and then skips exec altogether.
    void AskToEnd() override;
    bool EndRequested() const override { return endRequested_; }

    long long DriveSize(const std::string& folder) override;

  protected:
    void StopNow() override;

  private:
    // The window a message or question opens over: an always-on-top window of the program while
    // one is shown (the "Gliedern" window would hide it otherwise), else the main window.
    QWidget* DialogParent() const;

    TFormSplash& splash_;
    std::function<void(int)> sleep_;
    bool endRequested_ = false;
    bool busyCursorShown_ = false;
};

}  // namespace tq
