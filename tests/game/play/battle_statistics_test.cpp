// The lifetime statistics are counted where things happen in battle, and saved.

#include <gtest/gtest.h>

#include <limits>

#include "game/battle/battle_manager.h"
#include "game/battle/team.h"
#include "game/control/input/player_seat.h"
#include "game/persistence/statistics_diplomat.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/units/boss/tank_boss_body.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameMode;
using game::PlayerMode;

namespace {

// Saved builds a second synchronizer and reloads it instead of asking the live one, so a counter
// raised only in memory and not saved would fail the checks.
struct BattleStatistics : PlayFixture {
    static game::StatisticsData Saved() {
        game::StatisticsSynchronizer fromFile;
        fromFile.Reload();
        return fromFile.data;
    }
    // Gives the body of the first filled slot in team 2, or null when no slot is filled. The tests
    // call it again after a kill rather than keep the pointer, since the first slot may by then be
    // empty.
    game::UnitBody* Red() const {
        for (auto& unit : game::BattleManager::GetMyTeam(2)->TeamList)
            if (unit) return unit->GetComponent<game::UnitBody>();
        return nullptr;
    }
};

}  // namespace

TEST_F(BattleStatistics, APlayersKillsAndDeathsAndABossesDeathAreCountedAndSaved) {
    StartData();
    // Two red units are needed: one dies by the player's hand and the other by nobody's.
    game::BattleForces forces({}, {game::Wave({game::UnitControlType::Easy, game::UnitControlType::Easy})});
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, game::InputScheme::Touch, game::InputScheme::Touch,
              forces);
    Frame(3);
    ASSERT_TRUE(Player1Tank() && Red());
    const int player = Player1Tank()->ID;

    // The second argument says who gets the kill: the player's unit ID here, -1 for no one. The
    // saved file is read only after a frame has run.
    Red()->ReduceHP(1000, player);
    Frame(1);
    EXPECT_EQ(Saved().UnitsKilled, 1);
    Red()->ReduceHP(1000, -1);  // nobody's kill
    Frame(1);
    EXPECT_EQ(Saved().UnitsKilled, 1);
    EXPECT_EQ(Saved().TimesDead, 0) << "a computer unit's death is not the player's";

    // The boss is put straight into the world and joins no team. With HP set to 50, the hit of 100
    // is enough to kill it.
    auto* boss = world->CreateObject("Boss")->AddComponent<game::TankBossBody>();
    boss->HP = 50;
    Frame(1);
    boss->ReduceHP(100, player);
    Frame(1);
    EXPECT_EQ(Saved().BossesKilled, 1);

    // The player dies last because its ID is needed for the earlier kills. This hit has no
    // attacker, so UnitsKilled stays at 2: one red unit and the boss.
    Player1Tank()->ReduceHP(1000, -1);
    Frame(1);
    EXPECT_EQ(Saved().TimesDead, 1);
    EXPECT_EQ(Saved().UnitsKilled, 2) << "the boss was the player's kill too";
}

TEST_F(BattleStatistics, AComputerInThePlayersSeatCountsItsDeathsAsThePlayers) {
    StartData();
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, game::InputScheme::Computer,
              game::InputScheme::Touch, OneIdleRed());
    Frame(3);
    game::UnitBody* seated = nullptr;
    // Player1Tank accepts only units whose control reports player input, so a seat driven by the
    // computer is looked up by its PlayerSeat component.
    for (auto& unit : game::BattleManager::GetMyTeam(1)->TeamList)
        if (unit && unit->GetComponent<game::PlayerSeat>()) seated = unit->GetComponent<game::UnitBody>();
    ASSERT_TRUE(seated);
    ASSERT_TRUE(Red());
    // Both hits land before the next frame, so the kill must count even though the killer falls in
    // the same frame.
    Red()->ReduceHP(1000, seated->ID);
    seated->ReduceHP(1000, -1);
    Frame(1);
    EXPECT_EQ(Saved().UnitsKilled, 1);
    EXPECT_EQ(Saved().TimesDead, 1);
}

TEST_F(BattleStatistics, CountersStopAtTheEndOfTheirRange) {
    StartData();
    game::StatisticsSynchronizer& stats = *game::SynchronizersBase::Instance->statisticsSynchronizer;
    constexpr int top = std::numeric_limits<int>::max();
    // The counters start at the top of int or one below it, apart from the gems at 5. Any addition
    // that went past the top would be signed overflow, so each must be capped first.
    stats.data = {top, top, top, top, top, top - 1, top, 5};
    stats.SaveData();
    game::StatisticsDiplomat::AddUnitsKilled();
    game::StatisticsDiplomat::AddTimesDead();
    game::StatisticsDiplomat::AddVictories();
    game::StatisticsDiplomat::AddDefeats();
    game::StatisticsDiplomat::AddBossesKilled();
    game::StatisticsDiplomat::AddExpEarned(10);
    game::StatisticsDiplomat::AddCoinsEarned(10);
    // A negative amount must be ignored: the result stays 5 and does not become 2.
    game::StatisticsDiplomat::AddGemsEarned(-3);  // nothing earned
    const game::StatisticsData saved = Saved();
    for (int value : {saved.UnitsKilled, saved.TimesDead, saved.Victories, saved.Defeats, saved.BossesKilled,
                      saved.ExpEarned, saved.CoinsEarned})
        EXPECT_EQ(value, top);
    EXPECT_EQ(saved.GemsEarned, 5);
}
