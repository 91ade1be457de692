/*
 * Filters Qt's own log messages: the installed handler drops warnings that begin with a known
 * unactionable start and hands every other message to the handler that was in place before.
 */
#include "app/quiet_messages.h"

#include <QString>
#include <array>

namespace tq {

namespace {

constexpr std::array<std::string_view, 1> kUnactionableStarts = {
    "QStandardPaths: XDG_RUNTIME_DIR not set",
};

// Set from what qInstallMessageHandler returned; while it is null, messages that pass the filter
// are forwarded nowhere.
QtMessageHandler previousHandler = nullptr;

void QuietMessageHandler(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (IsUnactionableMessage(type, message.toStdString())) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

}  // namespace

bool IsUnactionableMessage(QtMsgType type, std::string_view text) {
    // Only warnings: anything graver always reaches the user.
    if (type != QtWarningMsg) {
        return false;
    }
    for (std::string_view start : kUnactionableStarts) {
        // Matching is by prefix, so a message that adds details after the known start is still
        // dropped.
        if (text.starts_with(start)) {
            return true;
        }
    }
    return false;
}

void InstallQuietMessageHandler() {
    previousHandler = qInstallMessageHandler(QuietMessageHandler);
}

}  // namespace tq
