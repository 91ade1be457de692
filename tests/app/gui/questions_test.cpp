/*
 * Tests the confirmation helpers against the real QMessageBox they open: a callback handed to
 * test::ModalAnswerer receives the modal box, checks its parent, title, icon, text, captions,
 * button order, default and escape buttons, then answers by key, close or click. The helper's
 * returned bool is then compared with the case's expectation. A proxy style forces each desktop's
 * dialog button layout to show that Ja stays left of Nein. Further cases cover AskWithButtons with
 * custom captions and the line-break conversion of DisplayLineBreaks.
 */
#include "app/gui/questions.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <functional>
#include <string>
#include <vector>

#include "app/gui/modal_answerer.h"

namespace tq {
namespace {

// The five ways a case can dismiss the box; Give turns each into one action on it.
enum class Answer { kEnter, kEscape, kCloseBox, kClickJa, kClickNein };

// Returns the first button whose text equals the caption exactly, or nullptr when none matches or
// the match is no QPushButton; Give dereferences the result unchecked, so its captions must be on
// the box.
QPushButton* ButtonCaptioned(QMessageBox* box, const QString& caption) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == caption) {
            return qobject_cast<QPushButton*>(button);
        }
    }
    return nullptr;
}

// Keys go where the desktop would send them: to the focused widget, which passes what it does
// not handle on to the box.
void PressKey(QMessageBox* box, int key) {
    QWidget* target = QApplication::focusWidget();
    // A focus widget in another window, such as the main window, would swallow the key, so only
    // the box or one of its own buttons may receive it.
    if (target == nullptr || (target != box && !box->isAncestorOf(target))) {
        target = box;
    }
    // Press and release are both sent, and sendEvent delivers synchronously, so the box has
    // reacted before Give returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void Give(Answer answer, QMessageBox* box) {
    switch (answer) {
        case Answer::kEnter:
            PressKey(box, Qt::Key_Return);
            break;
        case Answer::kEscape:
            PressKey(box, Qt::Key_Escape);
            break;
        case Answer::kCloseBox:
            // Acts like the window's close box, which every case expects to answer false whatever
            // the default.
            box->close();
            break;
        case Answer::kClickJa:
            ButtonCaptioned(box, "Ja")->click();
            break;
        case Answer::kClickNein:
            ButtonCaptioned(box, "Nein")->click();
            break;
    }
}

struct QuestionCase {
    const char* name;
    bool defaultYes;
    Answer answer;
    // The bool the Confirm helper must return for this default and answer.
    bool expected;
};

TEST(QuestionsTest, AnswersThroughTheRealMessageBox) {
    const QuestionCase cases[] = {
        {"default Nein, Enter", false, Answer::kEnter, false},
        {"default Ja, Enter", true, Answer::kEnter, true},
        {"default Nein, Esc", false, Answer::kEscape, false},
        {"default Ja, Esc", true, Answer::kEscape, false},
        {"default Nein, close box", false, Answer::kCloseBox, false},
        {"default Ja, close box", true, Answer::kCloseBox, false},
        {"default Nein, click Ja", false, Answer::kClickJa, true},
        {"default Ja, click Ja", true, Answer::kClickJa, true},
        {"default Nein, click Nein", false, Answer::kClickNein, false},
        {"default Ja, click Nein", true, Answer::kClickNein, false},
    };
    // Never shown; it only serves as the parent the box must report.
    QWidget mainWindow;
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh answerer per case; the callback captures c by reference, and a failed ASSERT in
        // it only leaves the lambda.
        test::ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), &mainWindow);
            EXPECT_EQ(box->windowTitle(), "Achtung");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            // The question "Datei löschen?" is expected to appear with two line feeds appended.
            EXPECT_EQ(box->text(), "Datei löschen?\n\n");
            ASSERT_EQ(box->buttons().size(), 2);
            QPushButton* ja = ButtonCaptioned(box, "Ja");
            QPushButton* nein = ButtonCaptioned(box, "Nein");
            ASSERT_NE(ja, nullptr);
            ASSERT_NE(nein, nullptr);
            // Positions are mapped into the box's coordinates so the two x values are comparable.
            EXPECT_LT(ja->mapTo(box, QPoint()).x(), nein->mapTo(box, QPoint()).x());
            EXPECT_EQ(box->defaultButton(), c.defaultYes ? ja : nein);
            // Nein is the escape button in both variants, so Esc yields false even when Ja is the
            // default.
            EXPECT_EQ(box->escapeButton(), nein);
            Give(c.answer, box);
        });
        const std::string question = "Datei löschen?";
        const bool result = c.defaultYes ? ConfirmDefaultYes(&mainWindow, question)
                                         : ConfirmDefaultNo(&mainWindow, question);
        // Fails the case if the box never reached the callback.
        EXPECT_TRUE(answerer.Answered());
        EXPECT_EQ(result, c.expected);
    }
}

// Imitates the button order another desktop prefers.
class ButtonLayoutStyle : public QProxyStyle {
  public:
    // The proxy wraps a fresh instance of the named base style, which QProxyStyle then owns.
    ButtonLayoutStyle(const QString& base, QDialogButtonBox::ButtonLayout layout)
        : QProxyStyle(QStyleFactory::create(base)), layout_(layout) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Only the button layout hint is replaced; every other hint comes from the base style.
        if (hint == SH_DialogButtonLayout) {
            return layout_;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

  private:
    QDialogButtonBox::ButtonLayout layout_;
};

TEST(QuestionsTest, JaStaysLeftOfNeinOnEveryDesktopLayout) {
    // Saved so the last loop step can put the application's style back.
    const QString originalStyle = QApplication::style()->name();
    const struct {
        const char* name;
        QDialogButtonBox::ButtonLayout layout;
    } layouts[] = {
        {"Windows", QDialogButtonBox::WinLayout},     {"macOS", QDialogButtonBox::MacLayout},
        {"KDE", QDialogButtonBox::KdeLayout},         {"GNOME", QDialogButtonBox::GnomeLayout},
        {"Android", QDialogButtonBox::AndroidLayout},
    };
    for (const auto& desktop : layouts) {
        SCOPED_TRACE(desktop.name);
        // Each desktop gets a new proxy style, handed to QApplication.
        QApplication::setStyle(new ButtonLayoutStyle(originalStyle, desktop.layout));
        test::ModalAnswerer answerer([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            QPushButton* ja = ButtonCaptioned(box, "Ja");
            QPushButton* nein = ButtonCaptioned(box, "Nein");
            ASSERT_NE(ja, nullptr);
            ASSERT_NE(nein, nullptr);
            EXPECT_LT(ja->mapTo(box, QPoint()).x(), nein->mapTo(box, QPoint()).x());
            nein->click();
        });
        // No parent here; clicking Nein must make the default-Ja helper return false.
        EXPECT_FALSE(ConfirmDefaultYes(nullptr, "Weiter?"));
        EXPECT_TRUE(answerer.Answered());
    }
    QApplication::setStyle(QStyleFactory::create(originalStyle));
}

TEST(QuestionsTest, OwnButtonsStandInOrderAndClosingChoosesTheCloseButton) {
    // Listed in the left-to-right order expected on screen; index 0 is passed as default and 2 as
    // the answer for Esc and closing.
    const std::vector<std::string> buttons{"Kopie anlegen", "verschieben", "abbrechen"};
    const struct {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        int expected;
    } cases[] = {
        {"Enter", [](QMessageBox* box) { PressKey(box, Qt::Key_Return); }, 0},
        {"click verschieben",
         [](QMessageBox* box) { ButtonCaptioned(box, "verschieben")->click(); }, 1},
        {"Esc", [](QMessageBox* box) { PressKey(box, Qt::Key_Escape); }, 2},
        {"close box", [](QMessageBox* box) { box->close(); }, 2},
    };
    QWidget mainWindow;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Achtung");
            EXPECT_EQ(box->text(), "Wohin?\n");
            ASSERT_EQ(box->buttons().size(), 3);
            // Starting at -1 lets the first button sit at x 0; each later caption must lie
            // strictly further right.
            int left = -1;
            for (const std::string& caption : buttons) {
                QPushButton* button = ButtonCaptioned(box, QString::fromStdString(caption));
                ASSERT_NE(button, nullptr) << caption;
                EXPECT_GT(button->mapTo(box, QPoint()).x(), left) << caption;
                left = button->mapTo(box, QPoint()).x();
            }
            EXPECT_EQ(box->defaultButton(), ButtonCaptioned(box, "Kopie anlegen"));
            c.answer(box);
        });
        // The text "Wohin?\r" must reach the box as "Wohin?\n".
        EXPECT_EQ(AskWithButtons(&mainWindow, "Achtung", "Wohin?\r", buttons, 0, 2), c.expected);
        EXPECT_TRUE(answerer.Answered());
    }
}

// A lone \r and a \n\r pair each become one \n, while \r\n gives two: "eins\n\r\n\rzwei\r\r" reads
// as \n\r, \n\r, \r, \r and so yields "eins\n\nzwei\n\n".
TEST(QuestionsTest, LineBreaksBecomeLineFeeds) {
    const struct {
        const char* text;
        const char* display;
    } cases[] = {
        {"eins", "eins"},
        {"eins\rzwei", "eins\nzwei"},
        {"eins\nzwei", "eins\nzwei"},
        {"eins\n\rzwei", "eins\nzwei"},
        {"eins\n\r\n\rzwei\r\r", "eins\n\nzwei\n\n"},
        {"eins\r\nzwei", "eins\n\nzwei"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayLineBreaks(c.text), QString(c.display)) << c.text;
    }
}

}  // namespace
}  // namespace tq
