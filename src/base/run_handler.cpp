/*
 * Runs a handler body, catching any std::exception and showing its text, so no error leaves into
 * the event loop.
 */
#include "base/run_handler.h"

#include <exception>
#include <string>

#include "base/program_error.h"

namespace tq {

bool RunHandler(Seams& seams, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        seams.ShowMessageBubble(HandlerErrorText(error));
    }
    return false;
}

std::string HandlerErrorText(const std::exception& error) {
    // Only program errors show their own text; others get a German lead-in.
    if (dynamic_cast<const ProgramError*>(&error) != nullptr) {
        return error.what();
    }
    return std::string("Ein unerwarteter Fehler ist aufgetreten: ") + error.what();
}

}  // namespace tq
