#pragma once

#include <deque>

namespace game {

/// A first-in, first-out queue of bounded length that hands back the element it pushes out.
template <class T>
class ClampedQueue {
public:
    explicit ClampedQueue(int count) : _count(count) {}

    /// Appends value; when that makes the queue too long, removes the oldest element and returns
    /// it, otherwise returns the default value of T.
    T Force(T value) {
        values.push_back(std::move(value));
        if (static_cast<int>(values.size()) > _count) {
            T oldest = std::move(values.front());
            values.pop_front();
            return oldest;
        }
        return T{};
    }

    int Count() const { return static_cast<int>(values.size()); }
    int Capacity() const { return _count; }
    const std::deque<T>& Values() const { return values; }

private:
    std::deque<T> values;
    int _count;
};

}  // namespace game
