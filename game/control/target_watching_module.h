#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

/// The line-of-fire and facing test of a computer player, towards its current target.
class TargetWatchingModule {
public:
    TargetWatchingModule(float shootDistance, float maxShootAngle, std::vector<int> OpponentTeamsNumbers);
    virtual ~TargetWatchingModule() = default;

    engine::Ref<engine::GameObject> target;
    /// Ray length, world units.
    float shootDistance = 0.0f;
    /// Degrees off the facing within which the unit may fire.
    float maxShootAngle = 0.0f;
    std::vector<int> OpponentTeamsNumbers;

    void SetTarget(engine::GameObject* t) { target = t; }
    /// Whether a ray from the unit towards the target first hits an enemy within shootDistance;
    /// false without a target.
    virtual bool SeeEnemy(const engine::GameObject* own) const;
    /// SeeEnemy, when the unit faces the target strictly within maxShootAngle.
    bool SeeEnemyInRange(const engine::GameObject* own) const;
    /// Degrees between the unit's facing and the direction to the target.
    static float FacingAngle(const engine::GameObject* own, const engine::GameObject* target);
};

}  // namespace game
