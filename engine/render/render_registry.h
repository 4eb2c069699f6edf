#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The live, enabled instances of one drawable type, in the order they were enabled. Drawables
/// join in OnEnable and leave in OnDisable (and in their destructor, should a teardown skip it),
/// so the renderer never walks the whole scene.
template <class T>
class RenderRegistry {
public:
    static const std::vector<T*>& Items() { return items(); }
    static void Add(T* t) {
        auto& v = items();
        if (std::find(v.begin(), v.end(), t) == v.end()) v.push_back(t);
    }
    static void Remove(T* t) {
        auto& v = items();
        v.erase(std::remove(v.begin(), v.end(), t), v.end());
    }

private:
    static std::vector<T*>& items() {
        // Room for a busy battle's renderers up front: pooled effects coming out for the first
        // time would otherwise grow the list mid-battle.
        static std::vector<T*> v = [] {
            std::vector<T*> room;
            room.reserve(512);
            return room;
        }();
        return v;
    }
};

}  // namespace engine
