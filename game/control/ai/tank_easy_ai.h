#pragma once

#include "engine/scene/routine.h"
#include "game/control/ai/tank_ai_group.h"

namespace game {

/// The easy computer tank: hunts its nearest enemy along the route, keeps its turret on it and
/// stops as soon as it has a clear shot, firing in about half of the seconds.
class TankEasyAI : public TankAIGroup {
public:
    /// Whether the tank may fire while this decision holds; re-drawn every second.
    bool desidedToShoot = true;

    /// Re-draws the fire decision every second of game time.
    engine::Routine AimCalcError();

    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "TankEasyAI"; }
    static void Describe(engine::TypeDescriptor<TankEasyAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
