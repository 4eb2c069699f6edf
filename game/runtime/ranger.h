#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"

namespace game::Varnok {

/// The random chooser: uniform picks from a list and chance tests, on the engine's shared source.
class Ranger {
public:
    /// Draws from [0, from] (both ends included) and answers whether the draw is below
    /// probability: callers pass a percentage with from 100, or pairs such as 1 in 9.
    static bool Chance(float probability, float from);

    /// A uniform pick; the default value of T for an empty list, and no draw for one element.
    template <class T>
    static T Choose(std::span<const T> arr) {
        if (arr.empty()) return T{};
        if (arr.size() == 1) return arr[0];
        return arr[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(arr.size())))];
    }
    template <class T>
    static T Choose(const std::vector<T>& arr) {
        return Choose(std::span<const T>(arr.data(), arr.size()));
    }
};

}  // namespace game::Varnok
