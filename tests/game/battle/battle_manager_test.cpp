/*
 * Plays whole battles through BattleManager and checks what units, teams, statistics and the
 * fixture's listeners show afterwards. The first two tests use only the static team list. The
 * BattleFixture tests call StartBattle and then run a frame so that the created units have started
 * before their bodies are used. AllTeams, Instance, GameInfo and the time scale are static state
 * that outlives a single battle, so tests without the fixture put back by hand what they change.
 * The last test skips the fixture and lets RunHeadlessBattle do the whole run itself.
 */
#include "game/battle/battle_manager.h"

#include <sstream>

#include "battle_fixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/abstract_game_mode.h"
#include "game/battle/battle_scene.h"
#include "game/battle/camera_bounds_2d.h"
#include "game/battle/listen.h"
#include "game/battle/spawn_spot.h"
#include "game/battle/team.h"

using namespace game;
using namespace battle_test;

namespace {
// One wave a side: two Medium for blue, two Easy for red. With the single player that makes the
// five units the id test counts, three blue and two red.
BattleForces LevelOne() {
    return BattleForces({Wave({UnitControlType::Medium, UnitControlType::Medium})},
                        {Wave({UnitControlType::Easy, UnitControlType::Easy})});
}
}  // namespace

TEST(BattleManagerTeams, IsEnemyAndOpponentLists) {
    TeamGroup group;
    // AllTeams is static, so this test fills it itself and clears it at the end; otherwise these
    // teams would still be listed when the next test starts.
    BattleManager::AllTeams = group.GetTeamsList();
    struct Case {
        int me, other;
        bool enemy;
    } cases[] = {{1, 2, true}, {2, 1, true}, {1, 1, false}, {2, 2, false},
                 {0, 0, true}, {1, 0, true}, {0, 1, true}};
    // Team 0 has no allies, not even itself: 0 against 0 is hostile, while 1 against 1 and 2
    // against 2 are not.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.me << " vs " << c.other);
        EXPECT_EQ(BattleManager::IsEnemy(c.me, c.other), c.enemy);
    }
    EXPECT_EQ(BattleManager::GetOpponentTeamsNumbers(1), (std::vector<int>{0, 2}));
    EXPECT_EQ(BattleManager::GetOpponentTeamsNumbers(2), (std::vector<int>{0, 1}));
    // The list agrees with IsEnemy: team 0 is its own opponent, so all three numbers come back,
    // whereas 1 and 2 leave themselves out. Comparing vectors also fixes the ascending order.
    EXPECT_EQ(BattleManager::GetOpponentTeamsNumbers(0), (std::vector<int>{0, 1, 2}));
    BattleManager::AllTeams.clear();
}

TEST(BattleManagerTeams, TeamListsOfOneGroupAreShared) {
    TeamGroup group;
    auto a = group.GetTeamsList();
    auto b = group.GetTeamsList();
    // The two lists are separate vectors whose elements are equal, so both refer to the same
    // teams. A unit added through the copy in AllTeams must therefore show up in the count read
    // through b.
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a, b);
    engine::Engine world;
    BattleManager::AllTeams = a;
    engine::GameObject* unit = world.CreateObject("Unit");
    BattleManager::AddUnitToList(unit, 2);
    EXPECT_EQ(b[2]->UnitCount(), 1);
    BattleManager::RemoveUnitFromList(unit, -1);  // a body that never got a team
    BattleManager::RemoveUnitFromList(unit, 2);
    EXPECT_EQ(b[2]->UnitCount(), 0);
    BattleManager::AllTeams.clear();
}

TEST_F(BattleFixture, MapGivesSpawnersDropPointsAndBounds) {
    StartBattle(GameMode::Battle, PlayerMode::Single, LevelOne());
    // Has to stop the test when it fails, because the lines below index teams 0 to 2.
    ASSERT_EQ(BattleManager::AllTeams.size(), 3u);
    EXPECT_EQ(BattleManager::AllTeams[2]->Spawner->transform.GetPosition(), engine::Vector2(20, 0));
    EXPECT_EQ(BattleManager::AllTeams[1]->Spawner->transform.GetPosition(), engine::Vector2(-20, 0));
    EXPECT_EQ(BattleManager::AllTeams[0]->Spawner->transform.GetPosition(), engine::Vector2(0, 30));
    EXPECT_EQ(Manager().GetPowerSpawnPoints(), (std::vector<engine::Vector2>{{3, 4}}));
    ASSERT_TRUE(Manager().Bounds);
    EXPECT_EQ(Manager().Bounds->scaleBound, engine::Vector2(60, 50));
}

TEST_F(BattleFixture, PlayerGetsTheFirstIdAndUnitsAppearAroundTheirSpawner) {
    StartBattle(GameMode::Battle, PlayerMode::Single, LevelOne());
    world->RunFrames(1);
    // Player, two blue Medium and two red Easy: 1 + 2 + 2.
    ASSERT_EQ(game->built.size(), 5u);
    EXPECT_EQ(game->built[0].driver, UnitControlType::PlayerInput);
    EXPECT_EQ(game->built[0].unit->GetComponent<StandInBody>()->ID, 1);
    for (size_t i = 0; i < game->built.size(); ++i) {
        auto& b = game->built[i];
        auto* body = b.unit->GetComponent<StandInBody>();
        // Ids start at 1 and follow the order of building, so index 0 carries 1 and index 4
        // carries 5. LastUnitID is the last number handed out, not the next free one.
        EXPECT_EQ(body->ID, int(i) + 1);
        EXPECT_EQ(b.unit->tag, "Team" + std::to_string(b.team));
        engine::Vector2 centre = b.team == 1 ? engine::Vector2(-20, 0) : engine::Vector2(20, 0);
        // Units are scattered in a square reaching 2.5 to each side of their spawner, so a blue
        // unit's x lies between -22.5 and -17.5.
        engine::Vector2 off = b.unit->transform.GetPosition() - centre;
        EXPECT_LE(std::abs(off.x), 2.5f);
        EXPECT_LE(std::abs(off.y), 2.5f);
    }
    EXPECT_EQ(Manager().LastUnitID, 5);
    EXPECT_EQ(Count(1), 3);
    EXPECT_EQ(Count(2), 2);
}

TEST_F(BattleFixture, UnitsMadeTogetherDoNotAppearOnTopOfEachOther) {
    // Two players and a wave are made in the same frame, before any of them has started.
    engine::Random::InitState(3);
    StartBattle(GameMode::Tutorial, PlayerMode::Dual, {});
    for (int i = 0; i < 6; ++i) Manager().CreateBlue(UnitControlType::Easy, nullptr, nullptr);
    world->RunFrames(1);
    std::vector<engine::GameObject*> blue;
    for (auto& b : game->built)
        if (b.team == 1 && b.unit) blue.push_back(b.unit.Get());
    // Two players plus the six units made by hand. The forces are empty, so no wave adds to them,
    // and both players stand on blue.
    ASSERT_EQ(blue.size(), 8u);
    for (size_t a = 0; a < blue.size(); ++a)
        for (size_t b = a + 1; b < blue.size(); ++b) {
            SCOPED_TRACE(::testing::Message() << a << " and " << b);
            float apart = (blue[a]->transform.GetPosition() - blue[b]->transform.GetPosition()).Magnitude();
            // Centres must be at least the two radii apart, so footprints may touch but not
            // overlap. Each of the 28 pairs is tried once, because b starts just past a.
            EXPECT_GE(apart, FootprintRadius(*blue[a]) + FootprintRadius(*blue[b]));
            engine::Vector2 off = blue[a]->transform.GetPosition() - engine::Vector2(-20, 0);
            EXPECT_LE(std::abs(off.x), 2.5f);
            EXPECT_LE(std::abs(off.y), 2.5f);
        }
}

TEST_F(BattleFixture, CreditsKillToLiveKillerOnly) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, {});
    world->RunFrames(1);
    engine::GameObject* player = game->built[0].unit.Get();
    engine::GameObject* ally = Manager().CreateBlue(UnitControlType::Easy, nullptr, nullptr);
    engine::GameObject* enemy = Manager().CreateRed(UnitControlType::Easy, nullptr, nullptr);
    // Ally and enemy were made after the first frame, so they need one of their own before their
    // bodies are used.
    world->RunFrames(1);
    auto* allyBody = ally->GetComponent<StandInBody>();
    int allyCredits = 0;
    Listen(allyBody->OnKillCredited, [&] { ++allyCredits; });

    Manager().CreditKillForUnit(allyBody->ID, nullptr);
    // An ally's kill counts on its own body and raises its event, but VehiclesDestroyed stays 0:
    // the battle statistic follows the player's kills.
    EXPECT_EQ(allyBody->Kills, 1);
    EXPECT_EQ(allyCredits, 1);
    EXPECT_EQ(GameInfo::battleStats.VehiclesDestroyed, 0);

    // Kill takes the id of the killer. The credit is not given by hand here: the enemy's death has
    // to reach the manager by itself and arrive at the player, the statistic and the listener.
    enemy->GetComponent<StandInBody>()->Kill(player->GetComponent<StandInBody>()->ID);
    EXPECT_EQ(player->GetComponent<StandInBody>()->Kills, 1);
    EXPECT_EQ(GameInfo::battleStats.VehiclesDestroyed, 1);
    EXPECT_EQ(heard.enemyKilled, 1);

    // A killer already gone, and an id nobody carries, change nothing.
    int goneId = allyBody->ID;
    // The id was copied beforehand because the body goes away with the next frame and allyBody
    // must not be read after that. The -1 names no killer, so this death credits nobody.
    allyBody->Kill(-1);
    world->RunFrames(1);
    Manager().CreditKillForUnit(goneId, nullptr);
    Manager().CreditKillForUnit(999, nullptr);
    EXPECT_EQ(GameInfo::battleStats.VehiclesDestroyed, 1);
    EXPECT_EQ(Manager().GetUnitByID(goneId), nullptr);
}

TEST_F(BattleFixture, RespawnedPlayerKillsCountOnlyOnItsBody) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, {});
    world->RunFrames(1);
    game->built[0].unit->GetComponent<StandInBody>()->Kill(-1);
    world->RunFrames(1);
    engine::GameObject* again = Manager().RespawnPlayer(nullptr);
    world->RunFrames(1);
    auto* body = again->GetComponent<StandInBody>();
    Manager().CreditKillForUnit(body->ID, nullptr);
    EXPECT_EQ(body->Kills, 1);
    // The same credit to the first player unit would raise this to 1. A unit made by RespawnPlayer
    // adds only to its own Kills.
    EXPECT_EQ(GameInfo::battleStats.VehiclesDestroyed, 0);
}

TEST_F(BattleFixture, DualOpponentsPutPlayerTwoOnRedAndBothKillsCount) {
    // Must be set before the battle starts, since it decides which team the second player is made
    // for.
    GameInfo::PlayersInOneTeam = false;
    StartBattle(GameMode::Tutorial, PlayerMode::Dual, {});
    world->RunFrames(1);
    ASSERT_EQ(game->built.size(), 2u);
    EXPECT_EQ(game->built[0].team, 1);
    EXPECT_EQ(game->built[1].team, 2);
    // Red's spawner is at x = 20 and the scatter is at most 2.5, so a red unit has x of at least
    // 17.5, while a blue one cannot get past -17.5.
    EXPECT_GT(game->built[1].unit->transform.GetPosition().x, 17.0f);
    // The players are built first, so their ids are 1 and 2.
    Manager().CreditKillForUnit(1, nullptr);
    Manager().CreditKillForUnit(2, nullptr);
    EXPECT_EQ(GameInfo::battleStats.VehiclesDestroyed, 2);
}

TEST_F(BattleFixture, SecondWreckDestroysTheFirst) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, {});
    engine::GameObject* first = world->CreateObject("Wreck 1");
    engine::GameObject* second = world->CreateObject("Wreck 2");
    Manager().AddCorpse(first);
    Manager().AddCorpse(second);
    // The first wreck is looked up only after a frame, which gives its destruction time to take
    // effect.
    world->RunFrames(1);
    EXPECT_EQ(world->Find("Wreck 1"), nullptr);
    EXPECT_EQ(world->Find("Wreck 2"), second);
}

TEST_F(BattleFixture, EachLastPlayerDeathTellsTheModeOnce) {
    StartBattle(GameMode::Survival, PlayerMode::Single, {});
    world->RunFrames(1);
    EXPECT_EQ(Manager().PlayerCount(), 1);
    game->built[0].unit->GetComponent<StandInBody>()->Kill(-1);
    world->RunFrames(1);
    EXPECT_EQ(heard.respawnPanels, 1);
    EXPECT_EQ(heard.playerKilled, 1);
    Manager().RespawnPlayer(nullptr);
    world->RunFrames(1);
    EXPECT_EQ(Manager().PlayerCount(), 1);
    // The respawned player is found by its driver; the dead one is skipped because its reference
    // has become null.
    for (auto& b : game->built)
        if (b.unit && b.driver == UnitControlType::PlayerInput) b.unit->GetComponent<StandInBody>()->Kill(-1);
    world->RunFrames(1);
    // Two deaths, two panels: the notice is given again after a respawn, but only once for each
    // death.
    EXPECT_EQ(heard.respawnPanels, 2);
}

TEST_F(BattleFixture, ModeTicksEverySecondOfGameTime) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, {});
    // 0.98 s and then 1.02 s lie on either side of the first tick, so the check does not depend on
    // the exact frame length. Another 89 s gives 90.02 s and so 90 ticks.
    RunSeconds(0.98f);
    EXPECT_EQ(GameInfo::battleStats.TimePlayed, 0);
    RunSeconds(0.04f);
    EXPECT_EQ(GameInfo::battleStats.TimePlayed, 1);
    RunSeconds(89.0f);
    EXPECT_EQ(GameInfo::battleStats.TimePlayed, 90);
    // With time stopped, ten more seconds of frames must add no tick.
    engine::Time::timeScale = 0.0f;
    RunSeconds(10.0f);
    EXPECT_EQ(GameInfo::battleStats.TimePlayed, 90);
}

TEST_F(BattleFixture, EndingReportsRoundedDamageAndShowsTheEndMenuASecondLater) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, {});
    world->RunFrames(1);
    Manager().OnPlayerDamageGet(12.5f);  // to the nearest, halves to even
    Manager().EndAfterSomeTime();
    // The mode asks again on the next tick while its end condition holds: reported once.
    Manager().OnPlayerDamageGet(1.0f);
    // A second report would add another entry, so the one-element list below also shows that the
    // repeated call stays silent.
    Manager().EndAfterSomeTime();
    EXPECT_EQ(heard.damageReports, (std::vector<float>{12.0f}));
    RunSeconds(0.9f);
    EXPECT_EQ(heard.endMenus, 0);
    RunSeconds(0.2f);
    // Reached after 1.1 s. Only the damage report has to be single; the number of menus is left
    // open after two calls.
    EXPECT_GE(heard.endMenus, 1);
}

TEST_F(BattleFixture, PlayerDamageIsSummedFromTheFirstUnit) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, {});
    world->RunFrames(1);
    auto* body = game->built[0].unit->GetComponent<StandInBody>();
    // The damage goes through the body's event, not into the manager directly, so this also proves
    // the manager listens to the first player unit: 4 + 2.5 = 6.5.
    body->OnDamageReceived.Invoke(4.0f);
    body->OnDamageReceived.Invoke(2.5f);
    EXPECT_FLOAT_EQ(Manager().playerDamageGot, 6.5f);
}

TEST_F(BattleFixture, ManagerLeavesWithItsScene) {
    StartBattle(GameMode::Tutorial, PlayerMode::Single, {});
    world->RunFrames(1);
    // The loader reports success without creating anything, so whatever is left afterwards was
    // left by the old scene.
    world->SetSceneLoader([](engine::Engine&, const std::string&) { return true; });
    ASSERT_TRUE(world->LoadSceneNow("Empty"));
    EXPECT_EQ(BattleManager::Instance, nullptr);
    // Holds as well when AllTeams itself has been emptied; what matters is that no team still
    // lists a unit of the old scene.
    for (Team* t : BattleManager::AllTeams) EXPECT_EQ(t->TeamList.size(), 0u);
}

TEST(HeadlessBattle, RunsFromTheGameStateAndStops) {
    // No fixture resets GameInfo here, so the test does it before and after.
    GameInfo::ResetToDefaults();
    GameInfo::playerMode = PlayerMode::MultiOnline;  // no human unit: the computer sides fight alone
    engine::LogCapture quiet;
    std::ostringstream out;
    HeadlessBattleResult result = RunHeadlessBattle(3.0f, out);
    EXPECT_NE(out.str().find("battle:"), std::string::npos) << out.str();
    EXPECT_NEAR(result.stats.TimePlayed, 3, 1);  // give or take the tick in flight
    // The run must leave the time scale at 1 and no manager behind, or later tests would start
    // from its state.
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(BattleManager::Instance, nullptr);
    GameInfo::ResetToDefaults();
}
