#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

// Readable failure messages for the positions compared in the widget tests.
inline void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

namespace tq::test {

// Answers the next modal window from inside its event loop. Create it before the call that runs
// exec: it polls for the modal widget and hands it to the answer once. Should none appear, or the
// answer leave it open, it records a failure and hides whatever is modal, so a broken test fails
// instead of hanging.
class ModalAnswerer {
  public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(kPollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    ~ModalAnswerer() { timer_.stop(); }
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    bool Answered() const { return answered_; }

  private:
    static constexpr int kPollMs = 10;
    static constexpr int kMaxPolls = 100;

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!answered_ && modal != nullptr) {
            answered_ = true;
            answer_(modal);
            return;
        }
        if (answered_ && modal == nullptr) {
            timer_.stop();
            return;
        }
        if (++polls_ == kMaxPolls) {
            ADD_FAILURE() << (answered_ ? "the answer left the modal window open"
                                        : "no modal window appeared");
        }
        if (polls_ >= kMaxPolls && modal != nullptr) {
            modal->hide();
        }
    }

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool answered_ = false;
    int polls_ = 0;
};

}  // namespace tq::test
