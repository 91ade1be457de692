#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace tq {

// Shows a window every key pressed in it before the focused control gets the key; the handler
// returns true to keep the key from the control. Keys aimed at other windows, dialogs included,
// are not shown. A child of the window, so it lives as long as the window.
class KeyPreview : public QObject {
  public:
    using Handler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;

    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    Handler handler_;
    bool handling_ = false;
    // The press last shown and the parents it may still travel up to. Compared by address only:
    // the press lives on the stack of whoever sent it.
    const QEvent* pressInFlight_ = nullptr;
    std::vector<const QObject*> travelsThrough_;
};

}  // namespace tq
