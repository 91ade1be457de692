#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/fenster_fixture.h"
#include "app/gui/program_application.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

// A started main window with a typed note whose save fails, and what reached the application's
// last-resort error report.
class HandlerErrorsWindowTest : public test::FensterFixture {
  protected:
    HandlerErrorsWindowTest() {
        app_ = dynamic_cast<ProgramApplication*>(QCoreApplication::instance());
        if (app_ != nullptr) {
            app_->SetErrorReport([this](const std::string& text) { reports_.push_back(text); });
        }
    }
    ~HandlerErrorsWindowTest() override {
        if (app_ != nullptr) {
            app_->SetErrorReport(nullptr);
        }
    }

    TFenster& StartWithUnsavableNotes() {
        TFenster& f = StartEmpty();
        f.show();
        // A folder where the notes file should be makes every attempt to write it fail.
        const QString notes = QString::fromStdString(state_.NotesFilePath());
        QFile::remove(notes);
        EXPECT_TRUE(QDir().mkpath(notes));
        return f;
    }

    ProgramApplication* app_ = nullptr;
    std::vector<std::string> reports_;
};

TEST_F(HandlerErrorsWindowTest, AFailedSaveIsToldByTheClickOrKeyThatStartedIt) {
    struct Case {
        const char* name;
        std::function<void(TFenster&)> save;
    };
    const Case cases[] = {
        {"save icon",
         [](TFenster& f) {
             QTest::mouseClick(test::FindNamed<QWidget>(*f.IconBarPart(), "IconSpeichernKlein"),
                               Qt::LeftButton);
         }},
        {"menu item", [](TFenster& f) { test::MenuItem(f, "MenuSpeichern")->trigger(); }},
        {"F5",
         [](TFenster& f) {
             QTest::keyClick(f.focusWidget() != nullptr ? f.focusWidget() : &f, Qt::Key_F5);
         }},
    };
    TFenster& f = StartWithUnsavableNotes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams_.messages.clear();
        state_.NotesModified = true;
        c.save(f);
        EXPECT_EQ(seams_.messages,
                  std::vector<std::string>{"Die Datei \"" + state_.NotesFilePath() +
                                           "\" konnte nicht gespeichert werden."});
        EXPECT_TRUE(reports_.empty());
        // The change stays to be saved, and the window goes on.
        EXPECT_TRUE(state_.NotesModified);
        EXPECT_TRUE(f.isVisible());
    }
    ASSERT_TRUE(QDir(QString::fromStdString(state_.NotesFilePath())).removeRecursively());
}

}  // namespace
}  // namespace tq
