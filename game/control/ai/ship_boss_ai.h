#pragma once

#include "game/control/ai/abstract_boss_ai.h"
#include "game/control/ai/ship_ai_group.h"
#include "game/units/boss/ship_boss_body.h"

namespace game {

/// The ship boss's driver: within reach of a blue unit it turns every cannon on it and fires.
class ShipBossAI : public AbstractBossAI<ShipAIGroup, ShipBossBody> {
public:
    void FixedUpdate() override;

    const char* TypeName() const override { return "ShipBossAI"; }
    static void Describe(engine::TypeDescriptor<ShipBossAI>& d);

protected:
    float BossAttackDistance() const override { return 10.0f; }
};

}  // namespace game
