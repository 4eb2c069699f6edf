/*
 * Tests whether a ray first meets an opponent, by comparing the hit object's tag with each
 * opposing team's.
 */
#include "game/control/line_of_fire.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"

namespace game {

std::string LineOfFire::TeamTag(int teamNumber) { return "Team" + std::to_string(teamNumber); }

bool LineOfFire::Clear(engine::Vector2 origin, engine::Vector2 target, float length,
                       const std::vector<int>& opponentTeamsNumbers) {
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, target - origin, length);
    // Reaching nothing within the length counts as blocked, not clear.
    if (!hit.collider) return false;
    const engine::GameObject* o = hit.collider->gameObject();
    if (!o) return false;
    // An empty opponent list gives false whatever was hit.
    for (int n : opponentTeamsNumbers)
        if (o->CompareTag(TeamTag(n))) return true;
    return false;
}

}  // namespace game
