#pragma once

#include "game/control/ai/abstract_boss_ai.h"
#include "game/control/ai/tank_ai_group.h"
#include "game/units/boss/tank_boss_body.h"

namespace game {

/// The tank boss's driver: within reach of a blue unit it turns all its guns on it and fires them.
class TankBossAI : public AbstractBossAI<TankAIGroup, TankBossBody> {
public:
    void FixedUpdate() override;

    const char* TypeName() const override { return "TankBossAI"; }
    static void Describe(engine::TypeDescriptor<TankBossAI>& d);

protected:
    float BossAttackDistance() const override { return 10.0f; }
};

}  // namespace game
