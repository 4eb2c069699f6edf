#pragma once

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// The map's playable area, turned into the range a camera centre may take so that the visible
/// rectangle stays inside it. Authored on the map; the player views compute limits per camera.
class CameraBounds2D : public engine::Component {
public:
    /// Width and height of the playable area (world units).
    engine::Vector2 scaleBound{1.0f, 1.0f};
    /// Centre of the playable area relative to this object's position.
    engine::Vector2 offset;
    /// Computed (min, max) of a camera centre's x and y.
    engine::Vector2 maxXlimit;
    engine::Vector2 maxYlimit;

    /// Limits for a camera of this aspect (width / height) and orthographic size (half height).
    void CalculateBounds(float aspect, float orthographicSize);

    const char* TypeName() const override { return "CameraBounds2D"; }
    static void Describe(engine::TypeDescriptor<CameraBounds2D>& d);
};

}  // namespace game
