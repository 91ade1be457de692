#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace tq {

// The application object. An error that escapes an event handler (the last failed attempt of a
// file operation) is shown to the user, and the program keeps running.
class ProgramApplication : public QApplication {
  public:
    ProgramApplication(int& argc, char** argv);

    void SetErrorReport(std::function<void(const std::string&)> report);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    std::function<void(const std::string&)> report_;
};

}  // namespace tq
