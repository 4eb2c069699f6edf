#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"

namespace engine {
class Template;
}

namespace game {

/// One cannon mount on a ship's hull (authored with the ship definition).
struct Cannon {
    /// The cannon template: a CannonBody, a sprite and a child "firepoint".
    std::shared_ptr<engine::Template> templateObject;
    /// Position on the hull, in the ship's local space (world units).
    engine::Vector2 pos;
    /// Rotation of the mount, degrees.
    float rot = 0.0f;
    /// Drawing order of the cannon sprite.
    int orderLayer = 6;
    /// Degrees per second, copied into the cannon's body by the factory.
    float rotationSpeed = 0.0f;
    /// Degrees either side of the mount's rest direction, copied into the cannon's body.
    float rotationRange = 0.0f;

    static void Describe(engine::TypeDescriptor<Cannon>& d);
};

}  // namespace game
