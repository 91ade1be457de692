/*
 * Tests DesktopSeams, the Qt implementation of the program's seams, built on the splash window of
 * SplashFixture and its main window. It covers the clock, blocking pauses, the splash message
 * window and its button, message boxes, and file and text dialogs. It also covers opening
 * addresses through URL handlers, drive sizes, and ending the event loop or the process. Each
 * modal is answered by a ModalAnswerer callback that runs while the modal is open, and Answered()
 * confirms that the callback ran before the result is checked.
 */
#include "app/gui/desktop_seams.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdlib>
#include <vector>

#include "app/gui/form_splash.h"
#include "app/gui/modal_answerer.h"
#include "app/gui/splash_fixture.h"

namespace tq {
namespace {

class DesktopSeamsTest : public test::SplashFixture {
  protected:
    // Built on the splash window, which carries the MemoSprechblase label and ButtonShowMsg the
    // message tests use.
    DesktopSeams seams_{splash_};
};

// Receives the addresses QDesktopServices would hand to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    // Addresses in the order the handler received them.
    std::vector<QUrl> urls;

  public Q_SLOTS:
    // Registered by the slot name "Open", so it must be a Qt slot; the moc include at the file's
    // end provides it.
    void Open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(DesktopSeamsTest, NowIsTheLocalClock) {
    const QDateTime before = QDateTime::currentDateTime();
    // Now() must fall between two readings of the clock and be in local time.
    const QDateTime now = seams_.Now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now.timeSpec(), Qt::LocalTime);
}

TEST_F(DesktopSeamsTest, PauseBlocksWithoutHandlingEvents) {
    bool timerRan = false;
    QTimer::singleShot(0, qApp, [&] { timerRan = true; });
    std::vector<int> slept;
    // The second argument replaces the real sleep, so the test only records the milliseconds asked
    // for.
    DesktopSeams seams(splash_, [&](int milliseconds) { slept.push_back(milliseconds); });
    seams.Pause(30);
    // A negative pause is passed on as 0.
    seams.Pause(-5);
    EXPECT_EQ(slept, (std::vector<int>{30, 0}));
    // A zero-delay timer queued before the pauses has not run, so Pause handles no events; only
    // processEvents runs it.
    EXPECT_FALSE(timerRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
}

TEST_F(DesktopSeamsTest, MessagesGoToTheMessageWindow) {
    auto* memo = splash_.findChild<QLabel*>("MemoSprechblase");
    ASSERT_NE(memo, nullptr);

    // Showing and hiding both report true; true shows the splash window, false hides it.
    EXPECT_TRUE(seams_.ShowStatusBubble("Status", true));
    EXPECT_TRUE(splash_.isVisible());
    EXPECT_EQ(memo->text(), "Status");
    EXPECT_TRUE(seams_.ShowStatusBubble("...", false));
    EXPECT_FALSE(splash_.isVisible());

    // The modal here is the splash window itself, and its button ends the wait.
    test::ModalAnswerer answerer([&](QWidget* modal) {
        EXPECT_EQ(modal, &splash_);
        EXPECT_EQ(memo->text(), "Modal");
        splash_.findChild<QPushButton*>("ButtonShowMsg")->click();
    });
    EXPECT_TRUE(seams_.ShowMessageBubble("Modal"));
    EXPECT_TRUE(answerer.Answered());

    // A 0 millisecond timed message leaves its text but hides the window, with no override cursor
    // left set.
    seams_.ShowTimedMessage("Zeit", 0);
    EXPECT_EQ(memo->text(), "Zeit");
    EXPECT_FALSE(splash_.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DesktopSeamsTest, QuestionsAreAskedOverTheMainWindow) {
    test::ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // The question box belongs to the main window, and its default button is "Ja".
        EXPECT_EQ(box->parentWidget(), &mainWindow_);
        EXPECT_EQ(box->defaultButton()->text(), "Ja");
        box->defaultButton()->click();
    });
    EXPECT_TRUE(seams_.ConfirmDefaultYes("Weiter?"));
    EXPECT_TRUE(answerer.Answered());
}

// While an always-on-top window such as "Gliedern" is shown, messages and questions open over it,
// not behind it over the main window.
TEST_F(DesktopSeamsTest, QuestionsAndMessagesOpenOverAnAlwaysOnTopWindow) {
    // Only the dialog with WindowStaysOnTopHint should take the modals; the ordinary dialog,
    // though shown, must not.
    QDialog outline(&mainWindow_, Qt::Dialog | Qt::WindowStaysOnTopHint);
    QDialog ordinary(&mainWindow_);
    ordinary.show();
    outline.show();
    // Shown, the on-top dialog is the expected parent; hidden, the main window is.
    for (const bool shown : {true, false}) {
        outline.setVisible(shown);
        QWidget* const expected = shown ? static_cast<QWidget*>(&outline) : &mainWindow_;
        test::ModalAnswerer question([&](QWidget* modal) {
            EXPECT_EQ(modal->parentWidget(), expected) << shown;
            qobject_cast<QMessageBox*>(modal)->defaultButton()->click();
        });
        // ConfirmDefaultNo returns false when its default button is clicked.
        EXPECT_FALSE(seams_.ConfirmDefaultNo("Weiter?"));
        EXPECT_TRUE(question.Answered());
        test::ModalAnswerer message([&](QWidget* modal) {
            EXPECT_EQ(modal->parentWidget(), expected) << shown;
            qobject_cast<QMessageBox*>(modal)->buttons().front()->click();
        });
        seams_.ShowPlainMessage("Fehler");
        EXPECT_TRUE(message.Answered());

        // The message window is one of its own; it belongs to the on-top window instead.
        QWindow* const owner = shown ? outline.windowHandle() : nullptr;
        test::ModalAnswerer bubble([&](QWidget* modal) {
            EXPECT_EQ(modal->windowHandle()->transientParent(), owner) << shown;
            splash_.findChild<QPushButton*>("ButtonShowMsg")->click();
        });
        seams_.ShowMessageBubble("Datei konnte nicht gespeichert werden");
        EXPECT_TRUE(bubble.Answered());
        seams_.ShowStatusBubble("Das System ist gerade etwas langsam...", true);
        // The status bubble also gets the on-top window as its transient parent, or none once that
        // window is hidden.
        EXPECT_EQ(splash_.windowHandle()->transientParent(), owner) << shown;
        seams_.ShowStatusBubble("...", false);
    }
}

TEST_F(DesktopSeamsTest, TheFileDialogStartsInTheFolderAndTellsWhereItEnded) {
    QTemporaryDir folder;
    // The dialog must open in `start`; the answerer then moves it to `other`, where the file lies.
    const QString start = folder.path() + "/start";
    const QString other = folder.path() + "/anderswo";
    QDir().mkpath(start);
    QDir().mkpath(other);
    QFile file(other + "/Aufsatz.pdf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct Case {
        const char* name;
        bool pick;
    };
    for (const Case c : {Case{"picked", true}, Case{"cancelled", false}}) {
        SCOPED_TRACE(c.name);
        test::ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Dateiverweis");
            EXPECT_EQ(dialog->directory().absolutePath(), start);
            dialog->setDirectory(other);
            if (c.pick) {
                dialog->selectFile(other + "/Aufsatz.pdf");
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        const Seams::PickedFile picked =
            seams_.PickFileToOpen("Dateiverweis", start.toStdString(), "*.* (*)");
        EXPECT_TRUE(answerer.Answered());
        // The folder the dialog ended in is reported whether a file was picked or not.
        EXPECT_EQ(picked.folder, other.toStdString());
        if (c.pick) {
            EXPECT_EQ(picked.file, (other + "/Aufsatz.pdf").toStdString());
        } else {
            EXPECT_FALSE(picked.file.has_value());
        }
    }
}

// The text question shows its caption, prompt and starting text with German buttons; "OK" gives
// the text as typed, "Abbrechen" none.
TEST_F(DesktopSeamsTest, TheTextQuestionGivesTheTypedTextOrNothing) {
    for (const bool confirm : {true, false}) {
        test::ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Zitierrichtlinie");
            EXPECT_EQ(dialog->labelText(), "Name:");
            EXPECT_EQ(dialog->textValue(), "AER.tqstyle");
            EXPECT_EQ(dialog->cancelButtonText(), "Abbrechen");
            // Non-ASCII text must survive the trip into std::string.
            dialog->setTextValue(QStringLiteral("Mein Stil äö"));
            if (confirm) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        const std::optional<std::string> answer =
            seams_.AskForText("Zitierrichtlinie", "Name:", "AER.tqstyle");
        EXPECT_TRUE(answerer.Answered());
        EXPECT_EQ(answer, confirm ? std::optional<std::string>("Mein Stil äö") : std::nullopt);
    }
}

TEST_F(DesktopSeamsTest, PlainMessageHasTheProgramCaptionAndOk) {
    test::ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Tarvelinquist");
        EXPECT_EQ(box->text(), "Zeile eins\nZeile zwei");
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons().front()->text(), "OK");
        box->buttons().front()->click();
    });
    // The "\r" in the text becomes "\n" in the box.
    seams_.ShowPlainMessage("Zeile eins\rZeile zwei");
    EXPECT_TRUE(answerer.Answered());
}

TEST_F(DesktopSeamsTest, OpenInShellTellsAddressesFromFiles) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    // A web address reaches its handler unchanged; a file path arrives as a file URL made with
    // fromLocalFile.
    EXPECT_TRUE(seams_.OpenInShell("https://example.org/hilfe?seite=1"));
    EXPECT_TRUE(seams_.OpenInShell("/tmp/Mein Text.txt"));
    // Nothing the desktop could open is a failure the callers must hear of.
    EXPECT_FALSE(seams_.OpenInShell(""));
    // Removing the handlers keeps later tests from sending addresses to this recorder.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");

    // Only two addresses arrive, so the empty one never reached a handler.
    ASSERT_EQ(recorder.urls.size(), 2u);
    EXPECT_EQ(recorder.urls[0], QUrl("https://example.org/hilfe?seite=1"));
    EXPECT_EQ(recorder.urls[1], QUrl::fromLocalFile("/tmp/Mein Text.txt"));
}

TEST_F(DesktopSeamsTest, DriveSizeOfAFolderAndOfAMissingPath) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An existing folder has a positive drive size; a missing path or an empty string gives -1.
    EXPECT_GT(seams_.DriveSize(folder.path().toStdString()), 0);
    EXPECT_EQ(seams_.DriveSize(QDir(folder.path()).filePath("fehlt/gar").toStdString()), -1);
    EXPECT_EQ(seams_.DriveSize(""), -1);
}

TEST_F(DesktopSeamsTest, AskToEndQuitsTheRunningLoop) {
    EXPECT_FALSE(seams_.EndRequested());
    // AskToEnd marks the end as requested and quits the loop, so exec below returns 0.
    seams_.AskToEnd();
    EXPECT_TRUE(seams_.EndRequested());

    // Should the quit never arrive, this ends the loop instead with a code the check rejects.
    QTimer fallback;
    // If the quit never comes, the loop ends after 2 seconds with code 1 and the check fails.
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    fallback.start(2000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(DesktopSeamsTest, StopAtOnceEndsTheProcessWithoutFurtherEvents) {
    // The threadsafe style runs the death test in a freshly started process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The queued timer would exit with 0 if events were handled; StopAtOnce must end the process
    // with EXIT_FAILURE first.
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
            seams_.StopAtOnce();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "");
}

}  // namespace
}  // namespace tq

#include "desktop_seams_test.moc"
