#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Targets for game events that add to the statistics; the scene binds them. Without a holder
/// they do nothing.
class StatisticsDiplomat : public engine::Component {
public:
    void AddUnitsKilled();
    void AddTimesDead();
    void AddVictories();
    void AddDefeats();
    void AddBossesKilled();
    void AddExpEarned(int amount);
    void AddCoinsEarned(int amount);
    void AddGemsEarned(int amount);

    const char* TypeName() const override { return "StatisticsDiplomat"; }
    static void Describe(engine::TypeDescriptor<StatisticsDiplomat>& d);
};

}  // namespace game
