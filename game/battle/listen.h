#pragma once

#include <utility>

namespace game {

/// Adds a listener to a body's event, whichever event type the body uses (AddListener or Subscribe).
template <class Event, class F>
int Listen(Event& event, F&& listener) {
    if constexpr (requires { event.AddListener(std::forward<F>(listener)); })
        return event.AddListener(std::forward<F>(listener));
    else
        return event.Subscribe(std::forward<F>(listener));
}

}  // namespace game
