#pragma once

#include "game/control/ai/tank_ai_group.h"

namespace game {

/// The hard computer tank: like the medium one, but it reaches farther, always keeps its turret
/// on the target and aims its hull at the target itself.
class TankHardAI : public TankAIGroup {
public:
    void Update() override;
    void FixedUpdate() override;

    const char* TypeName() const override { return "TankHardAI"; }
    static void Describe(engine::TypeDescriptor<TankHardAI>& d);

protected:
    void StartUp() override;
};

}  // namespace game
