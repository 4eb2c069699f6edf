#pragma once

#include "engine/scene/routine.h"
#include "game/control/ai/ship_ai_group.h"

namespace game {

/// The computer ship of every difficulty: hunts its nearest enemy, turns its broadside to it once
/// in reach and has a clear ray, and fires in about two seconds out of three.
class ShipEasyAI : public ShipAIGroup {
public:
    /// Whether the ship may fire while this decision holds; re-drawn every second.
    bool desidedToShoot = true;

    /// Re-draws the fire decision every second of game time.
    engine::Routine AimCalcError();

    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "ShipEasyAI"; }
    static void Describe(engine::TypeDescriptor<ShipEasyAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
