#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

/// A circle a unit already covers on the field.
struct TakenSpot {
    engine::Vector2 position;
    float radius = 0.0f;
};

/// Radius of the circle round a unit's solid colliders on its own object, in world units (half a
/// unit when it has none).
float FootprintRadius(const engine::GameObject& unit);

/// A spot around a spawner: drawn uniformly in the square of half-side range round centre (x, then
/// y). A spot where the new unit would lie on top of one already there is drawn again, a few
/// times at most; when none is clear, the one that overlaps least is taken. With nobody near the
/// first draw is the spot, so a lone unit's place is the plain draw.
engine::Vector2 ChooseSpawnSpot(engine::Vector2 centre, float range, float radius,
                                const std::vector<TakenSpot>& taken);

}  // namespace game
