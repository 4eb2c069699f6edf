/*
 * Removes an obstacle in a fixed order: its colliders are switched off while the area they blocked
 * is gathered, the routes over that area are rescanned, and the obstacle is counted and queued for
 * destruction. The rescan must follow the switching off, or the colliders would still be in the
 * way.
 */
#include "game/units/obstacles/obstacle_fall.h"

#include <algorithm>
#include <vector>

#include "engine/pathfinding/pathfinder.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/units/battlefield_tally.h"

namespace game {

namespace {

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void TakeDownObstacle(engine::GameObject* obstacle) {
    if (!obstacle) return;
    // Kept between calls: a chain of barrels takes many down in one frame.
    static std::vector<engine::Collider2D*> colliders;
    obstacle->GetComponentsInChildren(colliders, true);
    bool blocked = false;
    engine::Rect area;
    for (engine::Collider2D* c : colliders) {
        if (!c->IsEnabled()) continue;
        engine::Rect b = c->bounds();
        // Triggers and empty bounds add nothing to the rescanned area, but they are still switched
        // off below.
        if (!c->isTrigger() && b.width > 0.0f && b.height > 0.0f) {
            // The first box is taken as it is, so the initial rectangle cannot stretch the area.
            area = blocked ? Union(area, b) : b;
            blocked = true;
        }
        c->SetEnabled(false);
    }
    colliders.clear();
    if (blocked)
        if (engine::Pathfinder* pathfinder = engine::Pathfinder::active) pathfinder->Rescan(area);
    BattlefieldTally::ObstaclesBroken += 1;
    if (auto* world = engine::Engine::Current()) world->Destroy(obstacle);
}

}  // namespace game
