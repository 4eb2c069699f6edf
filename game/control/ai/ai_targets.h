#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// What the computer players count as a target: a unit whose scene object still exists, is not
/// being destroyed and whose body has not died.
class AITargets {
public:
    static bool IsPresent(const engine::GameObject* unit);
    /// The present units of a team, in the order they registered, into a list the caller keeps
    /// (cleared first: searches run every step); empty for a team number the battle does not have.
    static void LiveUnitsOf(int teamNumber, std::vector<engine::GameObject*>& units);
};

}  // namespace game
