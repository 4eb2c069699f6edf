#pragma once

#include "game/control/ai/abstract_boss_ai.h"
#include "game/control/ai/soldier_ai_group.h"
#include "game/units/boss/soldier_boss_body.h"

namespace game {

/// The soldier boss's driver: within 8 of a blue unit it turns on it and fires while it keeps
/// advancing.
class SoldierBossAI : public AbstractBossAI<SoldierAIGroup, SoldierBossBody> {
public:
    void FixedUpdate() override;

    const char* TypeName() const override { return "SoldierBossAI"; }
    static void Describe(engine::TypeDescriptor<SoldierBossAI>& d);

protected:
    float BossAttackDistance() const override { return 8.0f; }
};

}  // namespace game
