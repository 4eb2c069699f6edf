#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

/// A multicast event of a body or a module: listeners subscribe in their own start-up step and
/// are called in subscription order. A listener may unsubscribe (itself or others) while the
/// event is being raised; the ones removed are not called afterwards.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; the token removes it again.
    int Subscribe(Listener listener) {
        int token = nextToken++;
        listeners.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    void Unsubscribe(int token) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it)
            if (it->token == token) {
                *it->call = nullptr;  // a raise in progress skips it
                listeners.erase(it);
                return;
            }
    }
    void Clear() {
        for (auto& l : listeners) *l.call = nullptr;
        listeners.clear();
    }
    int operator+=(Listener listener) { return Subscribe(std::move(listener)); }

    /// Calls every listener; listeners added meanwhile wait for the next raise.
    void Invoke(Args... args) const {
        auto snapshot = listeners;
        for (auto& l : snapshot)
            if (*l.call) (*l.call)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t ListenerCount() const { return listeners.size(); }

private:
    struct Entry {
        int token;
        std::shared_ptr<Listener> call;
    };
    std::vector<Entry> listeners;
    int nextToken = 1;
};

}  // namespace game
