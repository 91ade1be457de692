#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace tq {

// The application object. Handlers catch their own errors (RunHandler); one that still escapes
// into the event loop is shown to the user as a last resort, and the program keeps running.
class ProgramApplication : public QApplication {
  public:
    ProgramApplication(int& argc, char** argv);

    void SetErrorReport(std::function<void(const std::string&)> report);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    std::function<void(const std::string&)> report_;
};

}  // namespace tq
