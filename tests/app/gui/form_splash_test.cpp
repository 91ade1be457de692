/*
 * Checks the splash window: its fixed 320x347 design, the picture painted for it, how it grows to
 * fit a long message and shrinks back, and its three ways of showing text. Each test works on the
 * fixture's splash_ and finds children by object name through Find, so renaming a child in the
 * form breaks these tests. A modal bubble is answered by a ModalAnswerer that clicks OK, and a
 * timed message is observed through the pause callback it receives. Tests that leave the window
 * shown end with ShowStatusBubble("...", false), which hides it again before the next test.
 */
#include "app/gui/form_splash.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <string>
#include <vector>

#include "app/gui/modal_answerer.h"
#include "app/gui/splash_fixture.h"
#include "app/shutdown_save.h"
#include "base/shell_open.h"

namespace tq {
namespace {

class FormSplashTest : public test::SplashFixture {
  protected:
    // Records a failure naming the missing child but still returns null, so callers that
    // dereference the result check it with ASSERT_NE first.
    template <typename Child>
    Child* Find(const char* name) {
        Child* child = splash_.findChild<Child*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Every size check measures these two children: the label holding the message text and the OK
    // button.
    QLabel* Memo() { return Find<QLabel>("MemoSprechblase"); }
    QPushButton* Ok() { return Find<QPushButton>("ButtonShowMsg"); }
};

TEST_F(FormSplashTest, HasTheFixedDesign) {
    EXPECT_EQ(splash_.objectName(), "FormSplash");
    EXPECT_EQ(splash_.windowTitle(), "Tarvelinquist");
    EXPECT_EQ(splash_.size(), QSize(320, 347));
    EXPECT_EQ(splash_.minimumSize(), QSize(320, 347));
    EXPECT_EQ(splash_.maximumSize(), QSize(320, 347));

    // Only a bare title bar is kept: CustomizeWindowHint with WindowTitleHint, while the loop
    // below requires the close, minimise, maximise and system-menu hints to be absent.
    const Qt::WindowFlags flags = splash_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint}) {
        // The cast prints the flag's number, so a failure tells which button hint is still set.
        EXPECT_FALSE(flags.testFlag(button)) << static_cast<int>(button);
    }

    struct Component {
        const char* name;
        QRect geometry;
    };
    // The four children fill the 347-pixel height from top to bottom: picture rows 0 to 230, panel
    // 231 to 244, message 245 to 306, and OK from 312, leaving 4 pixels below it (312 + 31 = 343)
    // and 4 to its right (248 + 68 = 316).
    const Component components[] = {
        {"Image1", QRect(0, 0, 320, 231)},
        {"Panel1", QRect(0, 231, 320, 14)},
        {"MemoSprechblase", QRect(2, 245, 316, 62)},
        {"ButtonShowMsg", QRect(248, 312, 68, 31)},
    };
    for (const Component& component : components) {
        const QWidget* widget = Find<QWidget>(component.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), component.geometry) << component.name;
    }

    const QLabel* image = Find<QLabel>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->hasScaledContents());
    // A null pixmap would mean no picture was set; scaled contents let it stretch when the window
    // grows.
    EXPECT_FALSE(image->pixmap().isNull());

    const QFrame* panel = Find<QFrame>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));

    const QLabel* memo = Memo();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->autoFillBackground());
    EXPECT_EQ(memo->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(memo->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(memo->font().bold());
    EXPECT_EQ(memo->font().pixelSize(), 16);
    EXPECT_TRUE(memo->wordWrap());

    ASSERT_NE(Ok(), nullptr);
    EXPECT_EQ(Ok()->text(), "OK");
}

TEST_F(FormSplashTest, PaintedPictureIsNotOneFlatColour) {
    // Comparing the top-left pixel with the bottom-left one and the centre checks that more than
    // one colour is painted, without fixing what is drawn.
    const QImage picture = PaintSplashPicture(QSize(320, 231)).toImage();
    ASSERT_EQ(picture.size(), QSize(320, 231));
    const QRgb corner = picture.pixel(0, 0);
    EXPECT_NE(picture.pixel(0, 230), corner);
    EXPECT_NE(picture.pixel(160, 115), corner);
}

TEST_F(FormSplashTest, ALongMessageGrowsTheWindowUntilAllOfItCanBeRead) {
    // A long path with few break points, so the wrapped text needs more than the designed 62-pixel
    // memo height.
    const QString path = QStringLiteral(
        "/home/annabell-sophie/Dokumente/Promotionsvorhaben-Kulturgeschichte/Tarvelinquist-Daten/"
        "files/Interviews mit Zeitzeuginnen und Zeitzeugen/Gespräch Nummer 17 (Transkript).odt");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"shutdown", ShutdownWriteFailedMessage("Die Datei \"" + (path + ".xml").toStdString() +
                                                "\" konnte nicht gespeichert werden.")},
        {"path", CannotOpenMessage(path.toStdString())},
    };
    // The available area, not the whole screen, bounds the grown window.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        splash_.ShowStatusBubble(c.text, true);
        const QLabel* memo = Memo();
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->text().toStdString(), c.text);
        // boundingRect with the label's own alignment plus word wrap gives the rectangle the text
        // needs at the memo's width; it must fit in contentsRect, so no line or word is cut off.
        const QRect needed = memo->fontMetrics().boundingRect(
            memo->contentsRect(), static_cast<int>(memo->alignment()) | Qt::TextWordWrap,
            memo->text());
        EXPECT_TRUE(memo->contentsRect().contains(needed))
            << needed.width() << "x" << needed.height();
        // heightForWidth is the height the wrapped label wants at its current width; the memo must
        // be at least that tall.
        EXPECT_LE(memo->heightForWidth(memo->width()), memo->height());
        EXPECT_GT(memo->height(), 62);

        // The picture keeps its height, the memo its margins, "OK" its corner.
        EXPECT_LE(splash_.width(), area.width());
        EXPECT_LE(splash_.height(), area.height());
        // Equal minimum and maximum keep the grown window fixed in size, just like the designed
        // one.
        EXPECT_EQ(splash_.minimumSize(), splash_.maximumSize());
        // The layout stays tied to the window's edges: at 320x347 these give the memo 2,245 and
        // 316x62 (320 - 4, 347 - 285) and OK 248,312 (320 - 72, 347 - 35), the same numbers
        // HasTheFixedDesign checks.
        EXPECT_EQ(memo->geometry(), QRect(2, 245, splash_.width() - 4, splash_.height() - 285));
        EXPECT_EQ(Find<QLabel>("Image1")->geometry(), QRect(0, 0, splash_.width(), 231));
        EXPECT_EQ(Ok()->geometry(), QRect(splash_.width() - 72, splash_.height() - 35, 68, 31));
        // Hiding it here lets the next case start again from the designed size.
        splash_.ShowStatusBubble("...", false);
    }
}

TEST_F(FormSplashTest, AShortMessageKeepsTheDesignedSize) {
    // Thirty x's followed by 400 y's make one word that cannot be broken, which forces the window
    // wider than 320 before the short message is shown.
    splash_.ShowStatusBubble(CannotOpenMessage(std::string(30, 'x') + " " + std::string(400, 'y')),
                             true);
    ASSERT_GT(splash_.width(), 320);
    // The short message must shrink the window back, which proves that growth is undone and not
    // only added.
    splash_.ShowStatusBubble("Die Sicherung läuft.", true);
    EXPECT_EQ(splash_.size(), QSize(320, 347));
    EXPECT_EQ(splash_.maximumSize(), QSize(320, 347));
    EXPECT_EQ(Memo()->geometry(), QRect(2, 245, 316, 62));
    EXPECT_EQ(Ok()->geometry(), QRect(248, 312, 68, 31));
    // The pixmap itself returns to the window width of 320, not just the label that shows it.
    EXPECT_EQ(Find<QLabel>("Image1")->pixmap().width(), 320);
    splash_.ShowStatusBubble("...", false);
}

TEST_F(FormSplashTest, AnEndlessMessageGrowsOnlyToThreeQuartersOfTheScreen) {
    std::string text;
    // Two hundred repeats make a text no window can show whole, so the growth limit alone decides
    // the size.
    for (int i = 0; i < 200; ++i) {
        text += "Ein sehr langer Hinweis, der nicht in eine Zeile passt. ";
    }
    splash_.ShowStatusBubble(text, true);
    EXPECT_EQ(Memo()->text().toStdString(), text);
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The limit is three quarters of the available area but never below the design: a 1920x1040
    // area gives 1440x780, while an area whose three quarters fall under 320x347 keeps the design
    // size.
    EXPECT_EQ(splash_.size(), (area * 3 / 4).expandedTo(QSize(320, 347)));
    splash_.ShowStatusBubble("...", false);
}

TEST_F(FormSplashTest, MessageBubbleIsModalUntilOkIsClicked) {
    // Run first so the test can show that a modal bubble brings OK back.
    splash_.ShowTimedMessage("vorher", 0, [](int) {});  // leaves "OK" hidden
    // The callback runs while the modal bubble is waiting, so its checks see the window in its
    // modal state, and its click on OK ends that state.
    test::ModalAnswerer answerer([this](QWidget* modal) {
        EXPECT_EQ(modal, &splash_);
        EXPECT_EQ(modal->pos(), QPoint(500, 225));
        EXPECT_EQ(Memo()->text(), "Bitte speichern Sie zuerst.");
        EXPECT_TRUE(Ok()->isVisible());
        Ok()->click();
    });
    // Answered() is checked after the call returns, which shows the answerer ran while
    // ShowMessageBubble was waiting; afterwards the window is hidden and no modal widget is left.
    EXPECT_TRUE(splash_.ShowMessageBubble("Bitte speichern Sie zuerst."));
    EXPECT_TRUE(answerer.Answered());
    EXPECT_FALSE(splash_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormSplashTest, MessageBubbleShownAgainAsStatusIsNonModalAndKeepsOk) {
    // Clicking OK on the first modal window lets ShowMessageBubble return.
    test::ModalAnswerer answerer([this](QWidget*) { Ok()->click(); });
    splash_.ShowMessageBubble("Erste Nachricht");
    ASSERT_TRUE(answerer.Answered());

    // A status bubble shown after a modal one is not modal, but it keeps OK visible so the user
    // can still dismiss it.
    EXPECT_TRUE(splash_.ShowStatusBubble("Das System ist gerade etwas langsam...", true));
    EXPECT_TRUE(splash_.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(splash_.pos(), QPoint(600, 175));
    EXPECT_EQ(Memo()->text(), "Das System ist gerade etwas langsam...");
    EXPECT_TRUE(Ok()->isVisible());

    // Clicking OK hides even a non-modal status bubble.
    Ok()->click();
    EXPECT_FALSE(splash_.isVisible());

    splash_.ShowStatusBubble("wieder da", true);
    ASSERT_TRUE(splash_.isVisible());
    // Passing false hides the window, yet the memo still takes the text passed, here "...".
    EXPECT_TRUE(splash_.ShowStatusBubble("...", false));
    EXPECT_FALSE(splash_.isVisible());
    EXPECT_EQ(Memo()->text(), "...");
}

TEST_F(FormSplashTest, StatusBubbleLeavesAHiddenOkHidden) {
    // Unlike after a modal bubble, a later status bubble does not bring back an OK that a timed
    // message hid.
    splash_.ShowTimedMessage("kurz", 0, [](int) {});
    splash_.ShowStatusBubble("Status", true);
    EXPECT_TRUE(splash_.isVisible());
    EXPECT_FALSE(Ok()->isVisible());
    splash_.ShowStatusBubble("...", false);
}

TEST_F(FormSplashTest, TimedMessageShowsHourglassForThePause) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    std::vector<int> pauses;
    // The pause is handed to this callback instead of being waited out, so the test sees the
    // window during it: visible, not modal, OK hidden and the wait cursor set.
    splash_.ShowTimedMessage("Die Sicherung läuft.", 3, [&](int milliseconds) {
        pauses.push_back(milliseconds);
        EXPECT_TRUE(splash_.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(splash_.pos(), QPoint(500, 225));
        EXPECT_EQ(Memo()->text(), QString::fromUtf8("Die Sicherung läuft."));
        EXPECT_FALSE(Ok()->isVisible());
        const QCursor* cursor = QApplication::overrideCursor();
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->shape(), Qt::WaitCursor);
    });
    // A pause of 3 seconds arrives as a single call with 3000 milliseconds.
    EXPECT_EQ(pauses, std::vector<int>{3000});
    EXPECT_FALSE(splash_.isVisible());
    // The override cursor is removed after the pause, so no cursor is left on the stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FormSplashTest, WithoutReferenceWindowThePrimaryScreenPlacesTheWindow) {
    // A fresh splash with no reference window set.
    TFormSplash alone;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    alone.ShowStatusBubble("Status", true);
    // Without a reference window the top-left corner goes to half the area's width and a quarter
    // of its height: on a 1920x1040 area that is 960,260.
    EXPECT_EQ(alone.pos(), QPoint(area.width() / 2, area.height() / 4));
    alone.ShowStatusBubble("...", false);
}

TEST_F(FormSplashTest, ReferenceWindowIsForgottenWhenItIsDeleted) {
    auto* other = new QWidget;
    // The splash must follow the widget's lifetime: after the delete, ReferenceWindow() returns
    // null instead of a dangling pointer.
    splash_.SetReferenceWindow(other);
    EXPECT_EQ(splash_.ReferenceWindow(), other);
    delete other;
    EXPECT_EQ(splash_.ReferenceWindow(), nullptr);
}

}  // namespace
}  // namespace tq
