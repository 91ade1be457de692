#pragma once

#include <QMimeData>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/seams.h"

namespace tq::test {

// A scripted world: a settable clock, recorded pauses and messages, queued answers.
class FakeSeams : public Seams {
  public:
    struct Question {
        std::string text;
        bool defaultYes;
    };

    QDateTime clock = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    std::vector<int> pauses;
    std::vector<std::string> messages;
    std::vector<std::string> timedMessages;
    std::vector<std::pair<std::string, bool>> statusBubbles;
    std::vector<std::string> plainMessages;
    std::vector<Question> questions;
    std::deque<bool> answers;  // answers to the next questions; "Nein" once exhausted
    struct ButtonQuestion {
        std::string caption;
        std::string text;
        std::vector<std::string> buttons;
    };
    std::vector<ButtonQuestion> buttonQuestions;
    std::deque<int> buttonAnswers;  // chosen buttons; closed without a choice once exhausted
    std::vector<std::pair<std::string, std::string>> fileDialogs;    // title and starting folder
    PickedFile pickedFile;                                           // what the dialog gives
    std::vector<std::pair<std::string, std::string>> folderDialogs;  // title and starting folder
    std::optional<std::string> pickedFolder;  // what the folder dialog gives; none: cancelled
    struct TextQuestion {
        std::string caption;
        std::string prompt;
        std::string defaultText;
    };
    std::vector<TextQuestion> textQuestions;
    // Answers to the next text questions; cancelled once exhausted.
    std::deque<std::optional<std::string>> textAnswers;
    std::vector<std::unique_ptr<QMimeData>> drags;  // every drag's data, in order
    bool dragDropped = true;
    std::function<void()> whileDragging;  // runs inside the drag, as the user's moves would
    std::vector<bool> busyCursor;         // every switch of the hourglass, in order
    std::vector<std::string> opened;      // every document or address asked for, opened or not
    bool openSucceeds = true;             // false: the desktop has no program for any of them
    int askedToEnd = 0;
    int stoppedAtOnce = 0;
    long long driveSize = 250059350016;

    QDateTime Now() override { return clock; }
    void Pause(int milliseconds) override { pauses.push_back(milliseconds); }
    bool ShowMessageBubble(const std::string& text) override {
        messages.push_back(text);
        return true;
    }
    void ShowTimedMessage(const std::string& text, int seconds) override {
        timedMessages.push_back(text);
        pauses.push_back(seconds * 1000);
    }
    bool ShowStatusBubble(const std::string& text, bool visible) override {
        statusBubbles.emplace_back(text, visible);
        return true;
    }
    void ShowPlainMessage(const std::string& text) override { plainMessages.push_back(text); }
    bool ConfirmDefaultNo(const std::string& question) override { return Answer(question, false); }
    bool ConfirmDefaultYes(const std::string& question) override { return Answer(question, true); }
    int AskWithButtons(const std::string& caption, const std::string& question,
                       const std::vector<std::string>& buttons, int closeButton) override {
        buttonQuestions.push_back({caption, question, buttons});
        if (buttonAnswers.empty()) {
            return closeButton;
        }
        const int answer = buttonAnswers.front();
        buttonAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> AskForText(const std::string& caption, const std::string& prompt,
                                          const std::string& defaultText) override {
        textQuestions.push_back({caption, prompt, defaultText});
        if (textAnswers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = std::move(textAnswers.front());
        textAnswers.pop_front();
        return answer;
    }
    PickedFile PickFileToOpen(const std::string& title, const std::string& folder,
                              const std::string&) override {
        fileDialogs.emplace_back(title, folder);
        return pickedFile;
    }
    std::optional<std::string> PickFolder(const std::string& title,
                                          const std::string& folder) override {
        folderDialogs.emplace_back(title, folder);
        return pickedFolder;
    }
    void SetBusyCursor(bool busy) override { busyCursor.push_back(busy); }
    bool OpenInShell(const std::string& documentOrUrl) override {
        opened.push_back(documentOrUrl);
        return openSucceeds;
    }
    bool StartFileDrag(QObject*, std::unique_ptr<QMimeData> files) override {
        drags.push_back(std::move(files));
        if (whileDragging) {
            whileDragging();
        }
        return dragDropped;
    }
    void AskToEnd() override { ++askedToEnd; }
    bool EndRequested() const override { return askedToEnd > 0 || stoppedAtOnce > 0; }
    long long DriveSize(const std::string&) override { return driveSize; }

  protected:
    void StopNow() override { ++stoppedAtOnce; }

  private:
    bool Answer(const std::string& question, bool defaultYes) {
        questions.push_back({question, defaultYes});
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace tq::test
