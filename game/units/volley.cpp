/*
 * Takes each pair of balls once, since j starts after i, and has the physics ignore contact
 * between their colliders: four balls give six pairs.
 */
#include "game/units/volley.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"

namespace game {

void KeepVolleyApart(const std::vector<engine::GameObject*>& balls) {
    for (size_t i = 0; i < balls.size(); ++i) {
        engine::Collider2D* a = balls[i] ? balls[i]->GetComponent<engine::Collider2D>() : nullptr;
        // Null entries and balls without a collider are passed over.
        if (!a) continue;
        for (size_t j = i + 1; j < balls.size(); ++j)
            if (engine::Collider2D* b = balls[j] ? balls[j]->GetComponent<engine::Collider2D>() : nullptr)
                engine::Physics2D::IgnoreCollision(a, b, true);
    }
}

}  // namespace game
