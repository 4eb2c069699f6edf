#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Adds to the statistics record and saves it: the game calls these where the counted things
/// happen (a player's kill and death, a boss's death, the result screen's outcome and payments),
/// and a scene may bind them to events too. Counters are held at the int range's ends; amounts
/// below 1 are ignored. Without a holder they do nothing.
class StatisticsDiplomat : public engine::Component {
public:
    static void AddUnitsKilled();
    static void AddTimesDead();
    static void AddVictories();
    static void AddDefeats();
    static void AddBossesKilled();
    static void AddExpEarned(int amount);
    static void AddCoinsEarned(int amount);
    static void AddGemsEarned(int amount);

    const char* TypeName() const override { return "StatisticsDiplomat"; }
    static void Describe(engine::TypeDescriptor<StatisticsDiplomat>& d);
};

}  // namespace game
