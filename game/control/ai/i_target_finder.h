#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// One way of choosing a computer player's target among the units of its opposing teams.
/// Implementations keep no state between searches.
class ITargetFinder {
public:
    virtual ~ITargetFinder() = default;
    /// A unit of one of the given teams, or nullptr when none is to be had. thisVehicle is the
    /// searching unit's scene object; it is never chosen.
    virtual engine::GameObject* FindTarget(const engine::GameObject* thisVehicle,
                                           const std::vector<int>& OpponentTeamsNumbers) const = 0;
};

}  // namespace game
