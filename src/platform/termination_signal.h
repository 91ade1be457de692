#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace tq {

// Turns SIGTERM (the end of the desktop session, a shutdown, a plain `kill`) into a Qt signal that
// arrives in the event loop, where saving is allowed. The handler itself only writes one byte into
// a socket pair; the loop reads it and emits Received(). One watcher per process: a second one
// while the first lives throws std::logic_error.
class TerminationSignal : public QObject {
    Q_OBJECT

  public:
    explicit TerminationSignal(QObject* parent = nullptr);
    // Puts back the handler that was installed before.
    ~TerminationSignal() override;

    TerminationSignal(const TerminationSignal&) = delete;
    TerminationSignal& operator=(const TerminationSignal&) = delete;

  Q_SIGNALS:
    void Received();

  private:
    void ReadSignalByte();

    int sockets_[2] = {-1, -1};
    struct sigaction previous_ = {};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tq
