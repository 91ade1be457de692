/*
 * Drives the program's single message dialog: a painted picture, a thin white panel, a bold
 * centred word-wrapped label and an OK button, all placed by hand. Each show method first moves
 * the dialog relative to the reference window, or to the primary screen when there is none.
 * ShowText then sets the text and asks MessageWindowSize for a size that fits it within three
 * quarters of the screen, and LayOut places the children for that size. ShowMessageBubble blocks
 * in exec until OK hides the dialog. ShowTimedMessage and ShowStatusBubble show it without
 * blocking and force an immediate paint through DrawNow.
 */
#include "app/gui/form_splash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QWindow>

#include "app/message_placement.h"

namespace tq {

namespace {

// The default client size: it is the smallest window ShowText asks for, and LayOut derives the
// memo height from how far a window is taller than this.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 347;
constexpr int kImageHeight = 231;
constexpr int kPanelHeight = 14;
constexpr int kMemoHeight = 62;
constexpr int kMemoSideMargin = 2;
constexpr int kMemoBottomMargin = 40;
constexpr int kMemoFontPixels = 16;
constexpr int kButtonWidth = 68;
constexpr int kButtonHeight = 31;
constexpr int kButtonRightOffset = 72;
constexpr int kButtonBottomOffset = 35;
// Far more than any screen, so the measured text is never cut at the bottom.
constexpr int kTallestText = 1 << 20;

// setAutoFillBackground is what makes Qt actually paint the palette's window colour behind a child
// widget.
void PaintWhiteBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Draws one rotated sheet: a translucent rectangle offset by (3, 4) as its shadow, then the
// bordered sheet, then ruled lines. save and restore keep the rotation from reaching the next
// drawing.
void PaintSheet(QPainter& painter, QPointF centre, QSizeF size, qreal angle, QColor paper) {
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF sheet(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 40, 70, 45));
    painter.drawRect(sheet.translated(3, 4));
    painter.setBrush(paper);
    painter.setPen(QPen(QColor(170, 180, 195), 1));
    painter.drawRect(sheet);
    painter.setPen(QPen(QColor(150, 170, 200), 1.2));
    // Lines are inset by 12% of the width on each side, start 16% down, are spaced 9% of the
    // height apart and stop 8% above the bottom edge.
    const qreal left = sheet.left() + size.width() * 0.12;
    const qreal right = sheet.right() - size.width() * 0.12;
    int line = 0;
    for (qreal y = sheet.top() + size.height() * 0.16; y < sheet.bottom() - size.height() * 0.08;
         y += size.height() * 0.09, ++line) {
        // Ragged line ends read as handwriting rather than a form.
        const qreal end = right - ((line * 37) % 5) * size.width() * 0.06;
        painter.drawLine(QPointF(left, y), QPointF(end, y));
    }
    painter.restore();
}

// Draws a pen lying from its tip along the given angle. The nib is a triangle over the first 14%
// of the length with a dark dot near the tip, and a gradient barrel covers the remaining 86% with
// a band at 62%. The pen is 8.5% as wide as it is long.
void PaintPen(QPainter& painter, QPointF tip, qreal length, qreal angle) {
    painter.save();
    painter.translate(tip);
    painter.rotate(angle);
    const qreal width = length * 0.085;
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(length * 0.14, -width / 2);
    nib.lineTo(length * 0.14, width / 2);
    nib.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 170, 90));
    painter.drawPath(nib);
    painter.setBrush(QColor(30, 35, 50));
    painter.drawEllipse(QPointF(length * 0.025, 0), width * 0.12, width * 0.12);
    QLinearGradient barrel(0, -width / 2, 0, width / 2);
    barrel.setColorAt(0.0, QColor(60, 90, 140));
    barrel.setColorAt(0.5, QColor(35, 60, 105));
    barrel.setColorAt(1.0, QColor(20, 35, 70));
    painter.setBrush(barrel);
    painter.drawRoundedRect(QRectF(length * 0.14, -width / 2, length * 0.86, width), width * 0.4,
                            width * 0.4);
    painter.setBrush(QColor(200, 170, 90));
    painter.drawRect(QRectF(length * 0.62, -width / 2, length * 0.05, width));
    painter.restore();
}

}  // namespace

// Every position is a fraction of the size, so the picture can be painted at any width. The three
// sheets are drawn back to front so that each one overlaps the one before it, and the pen is drawn
// last, on top.
QPixmap PaintSplashPicture(QSize size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(214, 228, 240));
    sky.setColorAt(1.0, QColor(120, 150, 185));
    painter.fillRect(QRectF(0, 0, w, h), sky);
    QRadialGradient glow(QPointF(w * 0.7, h * 0.2), w * 0.6);
    glow.setColorAt(0.0, QColor(255, 250, 235, 150));
    glow.setColorAt(1.0, QColor(255, 250, 235, 0));
    painter.fillRect(QRectF(0, 0, w, h), glow);

    const QSizeF sheet(w * 0.36, h * 0.68);
    PaintSheet(painter, QPointF(w * 0.38, h * 0.52), sheet, -11, QColor(246, 244, 236));
    PaintSheet(painter, QPointF(w * 0.5, h * 0.5), sheet, 4, QColor(250, 249, 243));
    PaintSheet(painter, QPointF(w * 0.61, h * 0.54), sheet, 15, QColor(255, 255, 252));
    PaintPen(painter, QPointF(w * 0.42, h * 0.86), w * 0.5, -38);
    return picture;
}

// The flags ask for a title bar without the default window buttons, a window that stays above
// others and, on Windows, a fixed-size dialog.
TFormSplash::TFormSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("FormSplash");
    setWindowTitle("Tarvelinquist");

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // The label stretches its pixmap to the label's geometry; LayOut repaints the pixmap for each
    // new width, so only the height could ever be scaled.
    Image1->setScaledContents(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::NoFrame);
    PaintWhiteBackground(Panel1);

    MemoSprechblase = new QLabel(this);
    MemoSprechblase->setObjectName("MemoSprechblase");
    // Plain text, so characters such as angle brackets in a message are shown as they are rather
    // than read as markup.
    MemoSprechblase->setTextFormat(Qt::PlainText);
    MemoSprechblase->setAlignment(Qt::AlignCenter);
    MemoSprechblase->setWordWrap(true);
    QFont memoFont = MemoSprechblase->font();
    memoFont.setBold(true);
    memoFont.setPixelSize(kMemoFontPixels);
    MemoSprechblase->setFont(memoFont);
    PaintWhiteBackground(MemoSprechblase);

    ButtonShowMsg = new QPushButton("OK", this);
    ButtonShowMsg->setObjectName("ButtonShowMsg");
    connect(ButtonShowMsg, &QPushButton::clicked, this, &TFormSplash::ButtonShowMsgClick);

    // A first layout at the default size also paints the first picture, because the label has no
    // pixmap yet.
    LayOut(QSize(kClientWidth, kClientHeight));
}

// The picture keeps its height and the memo its distance from the bottom; the memo takes what
// the window grows, and "OK" stays in the bottom right corner.
void TFormSplash::LayOut(QSize window) {
    // The pixmap check also lets the very first call through, when the label holds no picture and
    // its width is 0.
    if (window == size() && Image1->pixmap().width() == window.width()) {
        return;
    }
    setFixedSize(window);
    // At the default height 347 this gives a memo height of 62, a memoTop of 347 - 40 - 62 = 245
    // and a panelTop of 231. memoTop works out to 245 at every height, so the picture always keeps
    // the same 231 pixels and the memo grows downward.
    const int memoHeight = window.height() - (kClientHeight - kMemoHeight);
    const int memoTop = window.height() - kMemoBottomMargin - memoHeight;
    const int panelTop = memoTop - kPanelHeight;
    Image1->setGeometry(0, 0, window.width(), panelTop);
    // Painted anew for a new width, so a wider window does not stretch the picture.
    if (Image1->pixmap().width() != window.width()) {
        Image1->setPixmap(PaintSplashPicture(QSize(window.width(), kImageHeight)));
    }
    Panel1->setGeometry(0, panelTop, window.width(), kPanelHeight);
    MemoSprechblase->setGeometry(kMemoSideMargin, memoTop, window.width() - 2 * kMemoSideMargin,
                                 memoHeight);
    // At the default size the button sits at (248, 312) and ends at (316, 343), leaving 4 pixels
    // to the right and bottom edges.
    ButtonShowMsg->setGeometry(window.width() - kButtonRightOffset,
                               window.height() - kButtonBottomOffset, kButtonWidth, kButtonHeight);
}

// The text is measured with the label's own font, so a tried width predicts the height the label
// will really need.
void TFormSplash::ShowText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    MemoSprechblase->setText(shown);
    // At most three quarters of the screen, so a message never covers everything.
    const QScreen* screen =
        referenceWindow_ ? referenceWindow_->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, an invalid size is scaled and passed on like any other limit.
    const QSize area = screen != nullptr ? screen->availableGeometry().size() : QSize();
    const QFontMetrics metrics(MemoSprechblase->font());
    // These are the same alignment and wrap the label uses, so the measured box matches what the
    // label draws.
    const int flags = static_cast<int>(MemoSprechblase->alignment()) | Qt::TextWordWrap;
    LayOut(MessageWindowSize(
        QSize(kClientWidth, kClientHeight), QSize(kClientWidth - 2 * kMemoSideMargin, kMemoHeight),
        area * 3 / 4, [&](int memoWidth) {
            return metrics.boundingRect(QRect(0, 0, memoWidth, kTallestText), flags, shown).size();
        }));
}

// A QPointer becomes null when the main window is destroyed, and ReferenceGeometry then falls back
// to the primary screen.
void TFormSplash::SetReferenceWindow(QWidget* mainWindow) {
    referenceWindow_ = mainWindow;
}

QWidget* TFormSplash::ReferenceWindow() const {
    return referenceWindow_.data();
}

// Among the visible stays-on-top windows other than this dialog, the first one found is kept
// unless a later one is the active window, so an active one wins when several are shown.
QWidget* TFormSplash::ShownOnTopWindow() const {
    QWidget* onTop = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible() &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            (onTop == nullptr || window->isActiveWindow())) {
            onTop = window;
        }
    }
    return onTop;
}

void TFormSplash::BelongToOnTopWindow() {
    QWidget* onTop = ShownOnTopWindow();
    // winId makes Qt create the native window, so windowHandle below is not null even before the
    // first show.
    winId();
    // A null parent clears a tie left from an earlier show whose on-top window is no longer shown.
    windowHandle()->setTransientParent(onTop != nullptr ? onTop->windowHandle() : nullptr);
}

QRect TFormSplash::ReferenceGeometry() const {
    if (referenceWindow_) {
        return {referenceWindow_->pos(), referenceWindow_->size()};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// On X11 a freshly shown window draws only after the server's expose event; handling the pending
// events once (but no user input, so nothing can be clicked meanwhile) lets it arrive before the
// repaints, and the text is on screen before the caller blocks.
void TFormSplash::DrawNow() {
    // A window shown for the first time is on screen only once the window system has mapped it;
    // what is painted before that is lost, and the message would stand empty through the pause.
    QElapsedTimer waited;
    // Pending events are handled in slices of at most 10 ms until the native window reports being
    // exposed. The loop gives up after 500 ms, so a window system that never exposes the window
    // cannot hold the caller.
    waited.start();
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    } while (windowHandle() != nullptr && !windowHandle()->isExposed() && waited.elapsed() < 500);
    repaint();
    repaint();
}

bool TFormSplash::ShowMessageBubble(const std::string& text) {
    ButtonShowMsg->setVisible(true);
    move(MessageBubblePosition(ReferenceGeometry()));
    ShowText(text);
    // A window that is already on screen keeps its modality; only a fresh show makes it modal.
    if (isVisible()) {
        hide();
    }
    BelongToOnTopWindow();
    // exec returns once ButtonShowMsgClick hides the dialog; the method always returns true.
    exec();
    return true;
}

void TFormSplash::ShowTimedMessage(const std::string& text, int seconds,
                                   const std::function<void(int)>& pause) {
    // There is no OK here, since the caller's pause ends the message.
    ButtonShowMsg->setVisible(false);
    move(MessageBubblePosition(ReferenceGeometry()));
    ShowText(text);
    // The wait cursor is paired with restoreOverrideCursor after hide, so the override stack is
    // back as it was.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BelongToOnTopWindow();
    show();
    DrawNow();
    // The pause receives milliseconds: 3 seconds become 3000.
    pause(seconds * 1000);
    hide();
    QApplication::restoreOverrideCursor();
}

bool TFormSplash::ShowStatusBubble(const std::string& text, bool visible) {
    move(StatusBubblePosition(ReferenceGeometry()));
    ShowText(text);
    if (visible) {
        // Only a hidden bubble is tied to an on-top window afresh; a visible one keeps its
        // stacking while its text changes.
        if (!isVisible()) {
            BelongToOnTopWindow();
        }
        show();
        DrawNow();
    } else {
        hide();
    }
    return true;
}

void TFormSplash::ButtonShowMsgClick() {
    // Hiding also ends the modal loop of ShowMessageBubble.
    hide();
}

}  // namespace tq
