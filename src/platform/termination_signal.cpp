#include "platform/termination_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace tq {

namespace {

// The handler can reach only plain globals. -1 while no watcher is installed.
volatile std::sig_atomic_t gWriteSocket = -1;
std::atomic<bool> gInstalled{false};

extern "C" void OnTerminationSignal(int) {
    // Only async-signal-safe calls here, and errno must look untouched to the interrupted code.
    const int savedErrno = errno;
    const int socket = gWriteSocket;
    if (socket >= 0) {
        const char byte = 1;
        // A full buffer means a byte is already waiting, which is all the loop needs.
        [[maybe_unused]] const ssize_t written = ::write(socket, &byte, 1);
    }
    errno = savedErrno;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

TerminationSignal::TerminationSignal(QObject* parent) : QObject(parent) {
    if (gInstalled.exchange(true)) {
        throw std::logic_error("Only one TerminationSignal may watch SIGTERM at a time.");
    }
    // Non-blocking both ways: the handler must never wait, and the loop must never hang on a
    // read that another wake-up already emptied.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
        const int error = errno;
        gInstalled = false;
        throw std::system_error(error, std::generic_category(), "socketpair");
    }
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::ReadSignalByte);
    gWriteSocket = sockets_[0];

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls elsewhere in the program go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, &previous_) != 0) {
        const int error = errno;
        gWriteSocket = -1;
        CloseIfOpen(sockets_[0]);
        CloseIfOpen(sockets_[1]);
        gInstalled = false;
        throw std::system_error(error, std::generic_category(), "sigaction");
    }
}

TerminationSignal::~TerminationSignal() {
    ::sigaction(SIGTERM, &previous_, nullptr);
    gWriteSocket = -1;
    delete notifier_;
    CloseIfOpen(sockets_[0]);
    CloseIfOpen(sockets_[1]);
    gInstalled = false;
}

void TerminationSignal::ReadSignalByte() {
    // Several signals before the loop came round count as one request to end.
    char bytes[16];
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
    }
    Q_EMIT Received();
}

}  // namespace tq
