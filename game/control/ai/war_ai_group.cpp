#include "game/control/ai/war_ai_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "game/control/abstract_rotator.h"

namespace game {

void WarAIGroup::Describe(engine::TypeDescriptor<WarAIGroup>& d) { d.Base<RouteAIGroup>(); }

void WarAIGroup::RotateTowardsPath() {
    // Turns the unit's node straight at the next waypoint with the group's own turn rate.
    engine::Vector2 d = AbstractRotator::NormalizeDirection(GetPathDotDir());
    // A zero direction has no angle; atan2 would answer 0 and turn the unit to -90 degrees.
    if (d.x == 0.0f && d.y == 0.0f) return;
    // Rotation 0 faces up, hence the 90: direction (0, 1) gives 0, (1, 0) gives -90, and the (1,
    // 1) fallback gives -45.
    float wanted = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
    float now = transform().GetRotation();
    float step = engine::Mathf::DeltaAngle(now, wanted);
    // The turn rate is in radians per second; a rate of 2 with a step of 0.02 s allows about 2.3
    // degrees.
    float most = RotationSpeed() * engine::Mathf::Rad2Deg * engine::Time::fixedDeltaTime;
    transform().SetRotation(now + std::clamp(step, -most, most));
}

}  // namespace game
