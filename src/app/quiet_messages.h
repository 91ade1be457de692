#pragma once

#include <QtGlobal>
#include <string_view>

namespace tq {

// Whether a message of Qt's own is one the user can do nothing about, such as the note that
// XDG_RUNTIME_DIR is unset on a desktop that does not set it; such messages are not printed.
bool IsUnactionableMessage(QtMsgType type, std::string_view text);

// Passes every other message on to the handler that was in place before. Call before the
// application object is made, since that is when Qt prints these.
void InstallQuietMessageHandler();

}  // namespace tq
