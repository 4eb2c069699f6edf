#pragma once

#include "game/control/ai/ship_ai_group.h"

namespace game {

/// A computer ship that keeps its cannons on the target all the time, fires on every clear ray and
/// stops to face the target from a little further off while loaded.
class ShipHardAI : public ShipAIGroup {
public:
    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "ShipHardAI"; }
    static void Describe(engine::TypeDescriptor<ShipHardAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
