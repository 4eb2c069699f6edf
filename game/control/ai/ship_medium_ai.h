#pragma once

#include "game/control/ai/ship_ai_group.h"

namespace game {

/// A computer ship that keeps its cannons on the target all the time and fires whenever its bow
/// bears within the facing limit with a clear ray.
class ShipMediumAI : public ShipAIGroup {
public:
    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "ShipMediumAI"; }
    static void Describe(engine::TypeDescriptor<ShipMediumAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
