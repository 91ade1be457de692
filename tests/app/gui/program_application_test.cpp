#include "app/gui/program_application.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <stdexcept>

#include "base/program_error.h"

namespace tq {
namespace {

// An object whose event handling fails the way a file operation's last attempt does.
class FailingReceiver : public QObject {
  public:
    explicit FailingReceiver(std::function<void()> fail) : fail_(std::move(fail)) {}
    bool event(QEvent*) override {
        fail_();
        return true;
    }

  private:
    std::function<void()> fail_;
};

TEST(ProgramApplicationTest, ErrorsInEventHandlersAreReportedAndTheProgramGoesOn) {
    auto* app = dynamic_cast<ProgramApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    std::vector<std::string> reports;
    app->SetErrorReport([&reports](const std::string& message) { reports.push_back(message); });

    FailingReceiver fileFailure([] { throw FileError("Die Datei kann nicht gelesen werden."); });
    FailingReceiver otherFailure([] { throw std::runtime_error("kaputt"); });
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&fileFailure, &event));
    EXPECT_FALSE(QCoreApplication::sendEvent(&otherFailure, &event));

    EXPECT_EQ(reports,
              (std::vector<std::string>{"Die Datei kann nicht gelesen werden.",
                                        "Ein unerwarteter Fehler ist aufgetreten: kaputt"}));
    app->SetErrorReport(nullptr);
}

TEST(ProgramApplicationTest, WindowTitlesAreNotExtendedByTheWindowSystem) {
    // The window system appends a set display name to every title that does not end with it;
    // every title ends with the empty one.
    ASSERT_NE(dynamic_cast<ProgramApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString(""));
}

}  // namespace
}  // namespace tq
