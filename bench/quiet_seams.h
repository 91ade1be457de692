/*
 * A Seams that does nothing, so benchmark runs never block on a dialog, a delay or a real clock.
 * Every question gets a negative or cancelling answer, and each bubble reports that it was shown.
 */
#pragma once

#include <QMimeData>
#include <memory>
#include <string>
#include <vector>

#include "base/seams.h"

namespace tq::bench {

// A world that never waits, shows or asks anything, so timings measure only the work itself.
// Questions are answered "Nein"; the clock is fixed.
class QuietSeams : public Seams {
  public:
    // A fixed moment, so anything that depends on the date comes out the same in every run.
    QDateTime Now() override { return QDateTime(QDate(2026, 1, 5), QTime(9, 0)); }
    void Pause(int) override {}
    bool ShowMessageBubble(const std::string&) override { return true; }
    void ShowTimedMessage(const std::string&, int) override {}
    bool ShowStatusBubble(const std::string&, bool) override { return true; }
    void ShowPlainMessage(const std::string&) override {}
    // Both confirmations answer no, whichever default the question has.
    bool ConfirmDefaultNo(const std::string&) override { return false; }
    bool ConfirmDefaultYes(const std::string&) override { return false; }
    int AskWithButtons(const std::string&, const std::string&, const std::vector<std::string>&,
                       int closeButton) override {
        // Answers as if the dialog were closed with its close button.
        return closeButton;
    }
    std::optional<std::string> AskForText(const std::string&, const std::string&,
                                          const std::string&) override {
        return std::nullopt;
    }
    PickedFile PickFileToOpen(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::string> PickFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void SetBusyCursor(bool) override {}
    bool OpenInShell(const std::string&) override { return true; }
    // No drag is started; the mime data is dropped when the unique_ptr goes out of scope.
    bool StartFileDrag(QObject*, std::unique_ptr<QMimeData>) override { return false; }
    void AskToEnd() override {}
    bool EndRequested() const override { return false; }
    // -1 is returned for every path.
    long long DriveSize(const std::string&) override { return -1; }

  protected:
    void StopNow() override {}
};

}  // namespace tq::bench
