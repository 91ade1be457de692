#include "app/gui/program_application.h"

#include <QThread>
#include <exception>
#include <optional>

#include "base/run_handler.h"
#include "platform/event_gate.h"

namespace tq {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The window system would append a display name to every window title ("... — Tarvelinquist");
    // an empty one leaves each title exactly as the program sets it.
    setApplicationDisplayName(QString(""));
}

void ProgramApplication::SetErrorReport(std::function<void(const std::string&)> report) {
    report_ = std::move(report);
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    // Before every event filter: one installed later would otherwise see the event first.
    std::optional<EventGate::Delivery> delivery;
    if (QThread::currentThread() == thread()) {
        delivery.emplace(event->type());
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The last resort: every handler catches its own errors.
        if (report_) {
            report_(HandlerErrorText(error));
        }
    }
    return false;
}

}  // namespace tq
