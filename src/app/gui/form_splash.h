#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace tq {

// The message window: created once, then only moved, filled and shown or hidden. It serves the
// modal message with "OK", the timed message and the non-modal status notice.
class TFormSplash : public QDialog {
    Q_OBJECT

  public:
    explicit TFormSplash(QWidget* parent = nullptr);

    // The main window whose frame position and size place the messages; without one the primary
    // screen's available area stands in.
    void SetReferenceWindow(QWidget* mainWindow);
    QWidget* ReferenceWindow() const;
    // The program's always-on-top window while one is shown (the "Gliedern" window), else null:
    // messages and questions must open over it, or the window manager may put them behind it.
    QWidget* ShownOnTopWindow() const;

    // Shows the text modally with "OK" and returns once the window was closed.
    bool ShowMessageBubble(const std::string& text);
    // Shows the text without "OK" and with the hourglass for the given seconds; the caller's pause
    // does the waiting and blocks the application meanwhile.
    void ShowTimedMessage(const std::string& text, int seconds,
                          const std::function<void(int)>& pause);
    // Shows or hides the text non-modally; "OK" keeps whatever visibility it had.
    bool ShowStatusBubble(const std::string& text, bool visible);

    void ButtonShowMsgClick();

  private:
    QRect ReferenceGeometry() const;
    // Puts the text in the memo and sizes the window so all of it can be read.
    void ShowText(const std::string& text);
    void LayOut(QSize window);
    void DrawNow();
    // Makes the window belong to a shown always-on-top window before it shows, so the window
    // manager stacks it above that one.
    void BelongToOnTopWindow();

    QLabel* Image1;
    QFrame* Panel1;
    QLabel* MemoSprechblase;
    QPushButton* ButtonShowMsg;
    QPointer<QWidget> referenceWindow_;
};

// The picture above the message: painted here so the program needs no image files.
QPixmap PaintSplashPicture(QSize size);

}  // namespace tq
