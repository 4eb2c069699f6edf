#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class CannonBody;

/// Turns every turning gun of a unit and tests the line of fire from the first one.
class TurretModule {
public:
    /// The ray length of SeeTarget, world units.
    static constexpr float SightLength = 20.0f;

    TurretModule(std::vector<engine::Ref<CannonBody>> turrets, std::vector<int> OpponentTeamsNumbers,
                 float offset = 0.0f);

    std::vector<engine::Ref<CannonBody>> turrets;
    /// Kept for the bodies that pass it; no operation reads it.
    float offset = 0.0f;
    std::vector<int> OpponentTeamsNumbers;

    /// Every cannon, in order, turns one step towards the point of node t.
    void RotateTurret(const engine::GameObject* t);
    /// Every cannon turns one step towards the direction (x, y).
    void RotateTurret(float x, float y);
    /// Whether the line of fire from the first cannon to t is clear up to an enemy; false when the
    /// unit has no cannon left or t is missing.
    bool SeeTarget(const engine::GameObject* t) const;
};

}  // namespace game
