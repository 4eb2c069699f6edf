#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

/// An event without arguments: listeners are called in the order they were added.
class DataChangedEvent {
public:
    /// Returns a token for RemoveListener.
    int AddListener(std::function<void()> listener) {
        listeners.emplace_back(nextToken, std::move(listener));
        return nextToken++;
    }
    void RemoveListener(int token) {
        std::erase_if(listeners, [token](const auto& l) { return l.first == token; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    /// Listeners added or removed by a listener take effect from the next call.
    void Invoke() const {
        auto current = listeners;
        for (auto& [token, listener] : current) listener();
    }
    size_t ListenerCount() const { return listeners.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextToken = 1;
};

}  // namespace game
