#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// A first-in first-out queue over one growing buffer. Unlike std::deque it keeps its room when
/// it empties and refills, so a queue that turns over all the time (an object pool) stops
/// allocating once it has reached its largest size.
template <class T>
class RingQueue {
public:
    bool empty() const { return count == 0; }
    size_t size() const { return count; }

    T& front() { return items[head]; }
    const T& front() const { return items[head]; }

    void push_back(T value) {
        if (count == items.size()) Grow();
        items[(head + count) % items.size()] = std::move(value);
        ++count;
    }
    void pop_front() {
        items[head] = T{};
        head = (head + 1) % items.size();
        --count;
    }
    void clear() {
        while (!empty()) pop_front();
        head = 0;
    }

    /// The queued items from front to back.
    template <class F>
    void ForEach(F&& f) {
        for (size_t i = 0; i < count; ++i) f(items[(head + i) % items.size()]);
    }

private:
    void Grow() {
        std::vector<T> bigger(items.empty() ? 8 : items.size() * 2);
        for (size_t i = 0; i < count; ++i) bigger[i] = std::move(items[(head + i) % items.size()]);
        items = std::move(bigger);
        head = 0;
    }

    std::vector<T> items;
    size_t head = 0;
    size_t count = 0;
};

}  // namespace engine
