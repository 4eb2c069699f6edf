#pragma once

#include "engine/scene/routine.h"
#include "game/control/ai/tank_ai_group.h"

namespace game {

/// The medium computer tank: approaches along the route while loaded, stops to turn its hull
/// onto the target while reloading or when very close, and fires once the hull points at the
/// target, aiming the hull with an error re-drawn every second.
class TankMediumAI : public TankAIGroup {
public:
    /// World units added to both coordinates of the target when the hull aims to fire.
    float aimCalcError = 0.0f;

    /// Re-draws the aim error (-1 or 0) every second of game time.
    engine::Routine AimCalcError();

    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "TankMediumAI"; }
    static void Describe(engine::TypeDescriptor<TankMediumAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
