/*
 * Measures how much room a unit needs and picks a place for it among the circles already taken.
 * FootprintRadius gives the size of one circle; ChooseSpawnSpot draws random spots and rates each
 * with Clearance until one is clear or the draws run out. Nothing is remembered between calls, so
 * the caller must keep the list of taken spots up to date.
 */
#include "game/battle/spawn_spot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/scene/game_object.h"

namespace game {

namespace {
// Draws after the first one; enough to clear a crowded spawner without searching for ever.
constexpr int ExtraDraws = 15;
constexpr float NoColliderRadius = 0.5f;

/// The share of the wanted distance the closest neighbour leaves free: 1 or more is clear.
float Clearance(engine::Vector2 spot, float radius, const std::vector<TakenSpot>& taken) {
    // Infinity stands for an empty field, so a spot with no neighbours counts as clear. With radii
    // 1 and 1, a neighbour 3 away gives 3 / 2 = 1.5, and one 1 away gives 0.5.
    float worst = std::numeric_limits<float>::infinity();
    for (const TakenSpot& t : taken) {
        float wanted = radius + t.radius;
        // Two circles without size cannot overlap, and the division below needs a wanted distance
        // above zero.
        if (wanted <= 0.0f) continue;
        worst = std::min(worst, (spot - t.position).Magnitude() / wanted);
    }
    return worst;
}
}  // namespace

float FootprintRadius(const engine::GameObject& unit) {
    engine::Vector2 scale = unit.transform.GetLossyScale();
    // The larger axis is used for both, so an unevenly scaled unit is never measured too small;
    // fabs covers mirrored units.
    const float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    float radius = 0.0f;
    bool any = false;
    for (auto* box : unit.GetComponents<engine::BoxCollider2D>()) {
        if (box->isTrigger()) continue;
        engine::Vector2 half = box->size() * 0.5f;
        // Offset plus half the diagonal reaches the farthest corner at any rotation: a centred 2
        // by 2 box gives about 1.41, not 1.
        radius = std::max(radius, (box->offset().Magnitude() + half.Magnitude()) * grow);
        any = true;
    }
    for (auto* circle : unit.GetComponents<engine::CircleCollider2D>()) {
        if (circle->isTrigger()) continue;
        radius = std::max(radius, (circle->offset().Magnitude() + circle->radius()) * grow);
        any = true;
    }
    return any ? radius : NoColliderRadius;
}

engine::Vector2 ChooseSpawnSpot(engine::Vector2 centre, float range, float radius,
                                const std::vector<TakenSpot>& taken) {
    engine::Vector2 best;
    // Clearance is never negative, so the first draw always beats this and best is always set.
    float bestClearance = -1.0f;
    for (int draw = 0; draw <= ExtraDraws; ++draw) {
        // Separate statements fix the order of the two draws; as arguments of one call their order
        // would be unspecified.
        float dx = engine::Random::Range(-range, range);
        float dy = engine::Random::Range(-range, range);
        engine::Vector2 spot = centre + engine::Vector2(dx, dy);
        float clearance = Clearance(spot, radius, taken);
        if (clearance > bestClearance) {
            best = spot;
            bestClearance = clearance;
        }
        if (bestClearance >= 1.0f) break;
    }
    return best;
}

}  // namespace game
