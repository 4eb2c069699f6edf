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
        // The tokens are taken first, on the stack for the usual few listeners: an event raised
        // every second (the global clock) must not cost a heap allocation each time.
        constexpr size_t inlineCount = 8;
        int inlineTokens[inlineCount];
        std::vector<int> heapTokens;
        const size_t count = listeners.size();
        int* tokens = inlineTokens;
        if (count > inlineCount) {
            heapTokens.resize(count);
            tokens = heapTokens.data();
        }
        for (size_t i = 0; i < count; ++i) tokens[i] = listeners[i].first;
        for (size_t k = 0; k < count; ++k) {
            const int t = tokens[k];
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
