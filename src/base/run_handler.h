#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/seams.h"

namespace tq {

// Runs the body of an event handler (a click, a key, a menu item, a timer). An error that escapes
// it, such as the last failed attempt of a save, is shown with its German message, and the
// program goes on with the next event: nothing may leave a handler into the toolkit's event loop.
// False when the body failed.
bool RunHandler(Seams& seams, const std::function<void()>& body);

// What the user is told of an error that escaped a handler: a program error's own German message.
std::string HandlerErrorText(const std::exception& error);

// A handler that runs `body` through RunHandler, for connecting to a signal or an event hook; it
// takes the arguments the body takes. A body that tells whether it took the event (a key) counts
// as having taken it when it failed, so that the control does not act on the event as well.
template <class Body>
class HandledBody {
  public:
    HandledBody(Seams& seams, Body body) : seams_(&seams), body_(std::move(body)) {}

    template <class... Args>
    requires std::invocable<const Body&, Args...>
    auto operator()(Args&&... args) const {
        if constexpr (std::is_same_v<std::invoke_result_t<const Body&, Args...>, bool>) {
            bool taken = true;
            RunHandler(*seams_, [&] { taken = std::invoke(body_, std::forward<Args>(args)...); });
            return taken;
        } else {
            RunHandler(*seams_, [&] { std::invoke(body_, std::forward<Args>(args)...); });
        }
    }

  private:
    Seams* seams_;
    Body body_;
};

template <class Body>
HandledBody<Body> Handled(Seams& seams, Body body) {
    return HandledBody<Body>(seams, std::move(body));
}

}  // namespace tq
