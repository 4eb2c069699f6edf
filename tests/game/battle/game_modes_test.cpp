#include "battle_fixture.h"
#include "game/battle/abstract_game_mode.h"
#include "game/battle/battle_mode.h"
#include "game/battle/survival_mode.h"

using namespace game;
using namespace battle_test;

namespace {
using U = UnitControlType;
Wave W(std::vector<U> units) { return Wave(std::move(units)); }

// The cast is to a reference, so a mode of another type throws instead of giving a null pointer.
// It needs a running BattleManager, so call it only after StartBattle.
AbstractGameMode& Mode() {
    return dynamic_cast<AbstractGameMode&>(*BattleManager::Instance->SelectedGameMode);
}
}  // namespace

TEST(GameModes, ModeByTypeMakesAFreshRulesObject) {
    struct Case {
        GameMode mode;
        bool exists;
    } cases[] = {{GameMode::Battle, true},       {GameMode::CustomBattle, true},
                 {GameMode::Survival, true},     {GameMode::Tutorial, true},
                 {GameMode::FlagCapture, false}, {GameMode::BaseCapture, false},
                 {GameMode::BattleRoyale, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        auto a = AbstractGameMode::GetModeByType(c.mode);
        ASSERT_EQ(bool(a), c.exists);
        // For the modes without rules the null result was the whole check, and there is nothing to
        // dereference.
        if (!a) continue;
        EXPECT_EQ(a->GetModeType(), c.mode);
        // The first object is still held, so the second cannot reuse its address.
        EXPECT_NE(a, AbstractGameMode::GetModeByType(c.mode));
    }
    // Choosing a mode without rules stores null in gameModeClass. No fixture cleans up here, so
    // the reset that follows keeps the null from the next test.
    GameInfo::SetGameMode(GameMode::FlagCapture);
    EXPECT_EQ(GameInfo::gameModeClass, nullptr);
    GameInfo::ResetToDefaults();
}

TEST_F(BattleFixture, CampaignLevelOneEndsWhenTheLastRedFalls) {
    GameInfo::Level = 1;
    StartBattle(GameMode::Battle, PlayerMode::Single,
                BattleForces({W({U::Medium, U::Medium})}, {W({U::Easy, U::Easy})}));
    world->RunFrames(1);
    EXPECT_EQ(heard.labels, std::vector<std::string>{"Level 1"});
    EXPECT_EQ(Count(1), 3);  // the player and two allies
    EXPECT_EQ(Count(2), 2);
    // The list is taken once, while both reds stand, so the second index still means the second
    // red after the first has fallen.
    auto reds = Bodies(2);
    reds[0]->Kill(1);
    RunSeconds(2);
    EXPECT_EQ(Count(2), 1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    reds[1]->Kill(1);
    RunSeconds(1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 1);
    EXPECT_EQ(heard.modePlayed, 1);
    EXPECT_EQ(heard.endMenus, 0);
    // The winner is set within a second of the last kill, but the end menu comes later: still
    // closed after 1 second, open after 2.1.
    RunSeconds(1.1f);
    EXPECT_EQ(heard.endMenus, 1);
    EXPECT_EQ(heard.modePlayed, 1) << "the end asked for again on the next tick is the same battle";
    EXPECT_EQ(heard.damageReports.size(), 1u);
    EXPECT_EQ(GameInfo::battleStats.VehiclesDestroyed, 2);
}

TEST_F(BattleFixture, BossLevelPlacesTheBossInsteadOfEnding) {
    GameInfo::Level = 5;
    // One easy red is the whole table, so killing it would win an ordinary level; on level 5 it
    // brings the boss.
    StartBattle(GameMode::Battle, PlayerMode::Single, BattleForces({}, {W({U::Easy})}));
    world->RunFrames(1);
    KillAll(2, 1);
    RunSeconds(2);  // the red counter passes the table, then the boss comes
    EXPECT_EQ(heard.bossAlerts, 1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    ASSERT_EQ(Count(2), 1);
    auto* boss = BattleManager::GetMyTeam(2)->TeamList[0]->GetComponent<TestBoss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_GT(boss->transform().GetPosition().y, 27.0f);  // around the outsiders' spawner
    // While the boss stands the battle must neither end nor call a second boss.
    RunSeconds(3);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    EXPECT_EQ(heard.bossAlerts, 1);
    boss->Kill(1);
    RunSeconds(1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 1);
}

TEST_F(BattleFixture, WaveCountersRunPastTheTable) {
    GameInfo::Level = 1;
    StartBattle(GameMode::Battle, PlayerMode::Single,
                BattleForces({}, {W({U::Easy, U::Easy}), W({U::Easy, U::Easy}), W({U::Easy, U::Easy})}));
    world->RunFrames(1);
    EXPECT_EQ(Mode().redWaveNum, 1);
    for (int wave = 2; wave <= 3; ++wave) {
        // Clearing the field brings the next wave within a second, so the counter goes from 1 to 2
        // and then to 3.
        KillAll(2, 1);
        RunSeconds(1);
        EXPECT_EQ(Mode().redWaveNum, wave);
    }
    // Blue has no waves: its counter grows on every tick with the player alone.
    EXPECT_GT(Mode().blueWaveNum, 1);
    EXPECT_EQ(Count(2), 2);  // the third wave
    Bodies(2)[0]->Kill(1);
    RunSeconds(1);
    // With one of two reds left the counter already moves to 4, past the three waves of the table.
    // The counter alone therefore cannot decide the victory; the field must be empty too.
    EXPECT_EQ(Mode().redWaveNum, 4);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);  // one red still stands
    KillAll(2, 1);
    RunSeconds(1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 1);
}

TEST_F(BattleFixture, CampaignMilestonesFireOnVictory) {
    // Level 150 fires neither event, so the milestones are two exact levels and not every
    // fiftieth.
    struct Case {
        int level, fifty, hundred;
    } cases[] = {{50, 1, 0}, {100, 0, 1}, {150, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Clears the events of the previous pass; otherwise the level 50 count would still be 1
        // when level 100 is checked.
        heard = {};
        GameInfo::Level = c.level;
        // The mode is driven by hand, with no manager: its teams and counters are filled in
        // directly and CheckGameEnd is called once.
        BattleMode mode;
        mode._Start(std::make_shared<BattleForces>());
        game::Team blue, red;
        blue.UnitsJoined = 1;  // both sides fought; red fell
        red.UnitsJoined = 3;
        mode.teamBlue = &blue;
        mode.teamRed = &red;
        // The table is empty, so a counter of 1 is already past its end.
        mode.redWaveNum = 1;
        mode.isBossSpawned = true;  // 50, 100 and 150 are boss levels; their boss is down
        mode.CheckGameEnd();
        EXPECT_EQ(heard.level50, c.fifty);
        EXPECT_EQ(heard.level100, c.hundred);
        EXPECT_EQ(GameInfo::battleStats.TeamWinner, 1);
    }
}

TEST_F(BattleFixture, BothSidesBeatenOnOneTickIsAVictory) {
    GameInfo::Level = 1;
    StartBattle(GameMode::Battle, PlayerMode::MultiOnline, BattleForces({W({U::Easy})}, {W({U::Easy})}));
    world->RunFrames(1);
    // No frame runs between the two calls, so the mode finds both sides empty on the same tick and
    // the order of its checks decides: red's defeat counts first.
    KillAll(1);
    KillAll(2);
    RunSeconds(2);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 1);
}

TEST_F(BattleFixture, CustomBattleEndsWithoutAWinnerWhenRedIsBeaten) {
    StartBattle(GameMode::CustomBattle, PlayerMode::Single, BattleForces({}, {W({U::Hard})}));
    world->RunFrames(1);
    EXPECT_EQ(heard.labels, std::vector<std::string>{"Custom Battle"});
    KillAll(2, 1);
    RunSeconds(2);
    // The winner stays 0 even though the battle is over, so code that reads TeamWinner cannot take
    // 0 to mean that a custom battle is still running.
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    EXPECT_EQ(heard.modePlayed, 1);
    RunSeconds(1.1f);
    EXPECT_GE(heard.endMenus, 1);
}

TEST_F(BattleFixture, SurvivalWavesGrowToFiveThenStayBetweenTwoAndFive) {
    // The table is empty because Survival makes its own waves.
    StartBattle(GameMode::Survival, PlayerMode::Single, {});
    world->RunFrames(1);
    std::vector<int> sizes;
    for (int wave = 1; wave <= 12; ++wave) {
        // The size must be read before KillAll, while the whole wave is standing; the second that
        // follows brings the next one.
        sizes.push_back(Count(2));
        KillAll(2, 1);
        RunSeconds(1);
    }
    EXPECT_EQ(std::vector<int>(sizes.begin(), sizes.begin() + 5), (std::vector<int>{1, 2, 3, 4, 5}));
    // From wave 6 on the size varies, so only its limits can be checked.
    for (size_t i = 5; i < sizes.size(); ++i) {
        EXPECT_GE(sizes[i], 2);
        EXPECT_LE(sizes[i], 5);
    }
    ASSERT_GE(heard.labels.size(), 6u);
    EXPECT_EQ(heard.labels[0], "Wave 1");
    EXPECT_EQ(heard.labels[5], "Wave 6");
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);  // Survival never ends by itself
    EXPECT_EQ(heard.endMenus, 0);
}

TEST_F(BattleFixture, SurvivalReinforcementsAreHalfTheWave) {
    StartBattle(GameMode::Survival, PlayerMode::Single, {});
    world->RunFrames(1);
    auto& mode = dynamic_cast<SurvivalMode&>(Mode());
    // Whether allies come varies from call to call, so the check is repeated. Half of a wave of 5
    // is 2 in whole numbers, and half of a wave of 1 is 0, which never adds anyone.
    for (int attempt = 0; attempt < 20; ++attempt) {
        size_t before = game->built.size();
        mode.OnWaveStart(5);
        size_t allies = game->built.size() - before;
        EXPECT_TRUE(allies == 0 || allies == 2) << allies;
        for (size_t i = before; i < game->built.size(); ++i) EXPECT_EQ(game->built[i].team, 1);
        before = game->built.size();
        mode.OnWaveStart(1);
        EXPECT_EQ(game->built.size(), before);
    }
}

TEST_F(BattleFixture, TutorialEndsOnlyWithThePlayersDeath) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, BattleForces({W({U::Easy})}, {W({U::Easy})}));
    world->RunFrames(1);
    EXPECT_EQ(heard.labels, std::vector<std::string>{"Sandbox"});
    // The table offers a unit for each side, yet the player is the only one built.
    EXPECT_EQ(game->built.size(), 1u);  // no waves
    RunSeconds(30);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    game->built[0].unit->GetComponent<StandInBody>()->Kill(-1);
    world->RunFrames(1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 2);
    EXPECT_EQ(heard.playerKilled, 1);
    RunSeconds(1.1f);
    EXPECT_EQ(heard.endMenus, 1);
}

TEST_F(BattleFixture, DualInOneTeamLosesWhenBothPlayersFall) {
    GameInfo::PlayersInOneTeam = true;
    StartBattle(GameMode::Survival, PlayerMode::Dual, {});
    world->RunFrames(1);
    // Both players count as blue, so the first death leaves playerCount one short and the battle
    // goes on; only the second hands red the win.
    EXPECT_EQ(Mode().playerCount, 2);
    game->built[0].unit->GetComponent<StandInBody>()->Kill(-1);
    world->RunFrames(1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    game->built[1].unit->GetComponent<StandInBody>()->Kill(-1);
    world->RunFrames(1);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 2);
    EXPECT_EQ(heard.respawnPanels, 0);
    RunSeconds(1.1f);
    EXPECT_EQ(heard.endMenus, 1);
    // This defeat opens the end menu without being counted as a played mode.
    EXPECT_EQ(heard.modePlayed, 0);
}

TEST_F(BattleFixture, TableWavesDrawFromTheUnlockedCards) {
    StartBattle(GameMode::CustomBattle, PlayerMode::Single, BattleForces({}, {W({U::Easy, U::Hard})}));
    world->RunFrames(1);
    // No collection here: the units come from the factory's own definition.
    ASSERT_EQ(game->built.size(), 3u);
    // Entry 0 is the player, so the wave starts at 1 and keeps the order of the table.
    EXPECT_EQ(game->built[1].driver, U::Easy);
    EXPECT_EQ(game->built[2].driver, U::Hard);
    EXPECT_EQ(game->built[2].data, game->units.front());
}
