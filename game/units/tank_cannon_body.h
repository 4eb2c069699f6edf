#pragma once

#include "engine/core/object.h"
#include "game/units/cannon_body.h"

namespace game {

/// The turret of a tank (and the guns of a boss tank).
class TankCannonBody : public CannonBody {
public:
    TankCannonBody();

    engine::Ref<engine::GameObject> firepoint;
    /// Degrees subtracted from the aim angle when it aims itself (its sprite faces up).
    float offset = 90.0f;

    using CannonBody::RotateTowards;
    /// Boss tanks: towards the target, lowered by offset.
    void RotateTowards(const engine::GameObject* target);

    const char* TypeName() const override { return "TankCannonBody"; }
    static void Describe(engine::TypeDescriptor<TankCannonBody>& d);
};

}  // namespace game
