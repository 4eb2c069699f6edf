#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class ControlType;

/// The units' links to the battle that holds them, so bodies, projectiles and computer drivers
/// need not know the battle's types. The battle fills every slot once, when the program starts
/// (battle/layer_links.cpp); an empty slot means no battle rules are linked in, and the caller
/// skips that work. Plain function pointers, so they are set before any other start-up code runs.
struct UnitHooks {
    /// A body joins its team's list before its first frame.
    static void (*JoinTeam)(engine::GameObject* unit, int teamNumber);
    /// A body leaves its team's list (death or destruction).
    static void (*LeaveTeam)(engine::GameObject* unit, int teamNumber);
    /// A body died: the battle credits the unit with id shooterID; victim is the dead body's driver.
    static void (*CreditKill)(int shooterID, ControlType* victim);
    /// Whether a unit of team myTeam may hit one of team otherTeam.
    static bool (*IsEnemy)(int myTeam, int otherTeam);
    /// A wreck the battle keeps until it ends.
    static void (*AddCorpse)(engine::GameObject* wreck);
    /// The scene objects listed for a team; nullptr when there is no such team.
    static const std::vector<engine::Ref<engine::GameObject>>* (*TeamMembers)(int teamNumber);
    /// A power-up came to lie on the map (+1) or went (-1); the battle's mode counts them.
    static void (*CountPowerUp)(int change);
    /// Sets scale to the size of a dropped power-up in the current minigame; false (scale
    /// untouched) when no minigame is being played.
    static bool (*PowerUpScale)(engine::Vector2& scale);
};

}  // namespace game
