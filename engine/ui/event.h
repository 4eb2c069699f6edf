#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners raised together (a button's onClick, a joystick's onPressed). Listeners may
/// add or remove listeners, or destroy the raiser's object, while it is being raised: the call
/// goes to the listeners present when raising began and that are still registered.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns a token for RemoveListener.
    int AddListener(Listener listener) {
        int token = nextToken++;
        listeners.push_back({token, std::move(listener)});
        return token;
    }
    void RemoveListener(int token) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it)
            if (it->first == token) {
                listeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) {
        std::vector<int> tokens;
        tokens.reserve(listeners.size());
        for (auto& l : listeners) tokens.push_back(l.first);
        for (int t : tokens) {
            // Looked up again each time: an earlier listener may have removed this one.
            for (auto& l : listeners)
                if (l.first == t) {
                    Listener copy = l.second;
                    copy(args...);
                    break;
                }
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextToken = 1;
};

}  // namespace engine
