#pragma once

#include <functional>

#include "base/seams.h"

namespace tq {

// The seams of another world, passed on unchanged, except that a stop at once first runs the
// given last work: a real stop ends the process without returning, so anything that must still
// be written (the session lock given back) has to happen before it.
class StopHookSeams : public Seams {
  public:
    StopHookSeams(Seams& inner, std::function<void()> beforeStop);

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
    PickedFile PickFileToOpen(const std::string& title, const std::string& folder,
                              const std::string& nameFilter) override;

    void SetBusyCursor(bool busy) override;
    bool OpenInShell(const std::string& documentOrUrl) override;
    bool StartFileDrag(QObject* source, std::unique_ptr<QMimeData> files) override;

    void AskToEnd() override;
    // Runs the last work, then stops through the inner seams.
    void StopAtOnce() override;
    bool EndRequested() const override;

    long long DriveSize(const std::string& folder) override;

  private:
    Seams& inner_;
    std::function<void()> beforeStop_;
};

}  // namespace tq
