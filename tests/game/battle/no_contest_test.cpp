// A side that never had a unit has not fought: whatever the end checks say, nobody wins.

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "engine/core/log.h"
#include "game/battle/game_info.h"
#include "game/battle/team.h"

using namespace battle_test;
using game::BattleForces;
using game::GameInfo;
using game::GameMode;
using game::PlayerMode;
using U = game::UnitControlType;

namespace {

/// Which units a broken factory fails to deliver.
enum class Broken { Nothing, RedOnly, BodilessRed };

/// A factory that makes nothing for some teams, or makes objects without a body that never join.
class BrokenFactory : public StandInFactory {
public:
    // The chosen fault is fixed for the factory's lifetime; CreateInstance reads it on each
    // request.
    explicit BrokenFactory(Broken how_) : how(how_) {}
    engine::GameObject* CreateInstance(int team, U driver, std::shared_ptr<game::Unit> data) override {
        // Counted before the fault is decided, so refused requests count too and a test can tell
        // how many units were asked for.
        ++asked;
        const bool fails = how == Broken::Nothing || team == 2;
        if (!fails) return StandInFactory::CreateInstance(team, driver, std::move(data));
        // Two different failures: a null result for Nothing and RedOnly, and for BodilessRed a
        // real object in the current engine that has no body and so never joins its team.
        if (how != Broken::BodilessRed) return nullptr;
        return engine::Engine::Current()->CreateObject("Wreck");
    }
    Broken how;
    int asked = 0;
};

class BrokenMinigame : public TestMinigame {
public:
    std::unique_ptr<game::UnitFactory> GetFactory(std::shared_ptr<engine::Template>,
                                                  std::shared_ptr<game::Unit>) const override {
        auto f = std::make_unique<BrokenFactory>(how);
        f->log = &built;
        // Kept as a raw pointer while ownership goes to the caller, so it may be read only as long
        // as the caller holds the factory. It is mutable because GetFactory is const.
        lastFactory = f.get();
        return f;
    }
    Broken how = Broken::Nothing;
    mutable BrokenFactory* lastFactory = nullptr;
};

struct NoContest : BattleFixture {
    std::shared_ptr<BrokenMinigame> broken;
    // Must be called before StartBattle. The minigame is held twice: as `game` for the fixture,
    // and as `broken` with its full type, so that a test can reach `lastFactory`.
    void Use(Broken how) {
        broken = std::make_shared<BrokenMinigame>();
        broken->how = how;
        game = broken;
    }
};

}  // namespace

// When both sides are empty the blue reason is the one expected, so the first and fourth rows name
// blue although red got nothing either.
TEST_F(NoContest, ASideThatNeverHadAUnitWinsNobodyTheBattle) {
    struct Case {
        const char* name;
        GameMode mode;
        Broken how;
        const char* reason;
    } cases[] = {
        {"campaign, nothing made", GameMode::Battle, Broken::Nothing, "the blue side never had a unit"},
        {"campaign, no red made", GameMode::Battle, Broken::RedOnly, "the red side never had a unit"},
        {"campaign, red made without bodies", GameMode::Battle, Broken::BodilessRed,
         "the red side never had a unit"},
        {"custom, nothing made", GameMode::CustomBattle, Broken::Nothing, "the blue side never had a unit"},
        {"custom, no red made", GameMode::CustomBattle, Broken::RedOnly, "the red side never had a unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp and TearDown once around the whole test, so each row rebuilds the
        // fixture by hand; the last row is torn down by gtest itself.
        TearDown();
        SetUp();
        // Back to zero, or the end menus of earlier rows would add up and the count of one would
        // fail from the second row on.
        heard = {};
        Use(c.how);
        // Created inside the loop, so the count of one error line starts anew with each row.
        engine::LogCapture log;
        GameInfo::Level = 1;
        StartBattle(c.mode, PlayerMode::Single,
                    BattleForces({game::Wave({U::Medium})}, {game::Wave({U::Easy, U::Easy})}));
        RunSeconds(3);
        EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0) << "no victory for either side";
        EXPECT_EQ(GameInfo::NoContest, c.reason);
        EXPECT_EQ(log.Count(c.reason), 1u) << "one error line names why";
        EXPECT_GE(log.Errors(), 1u);
        EXPECT_EQ(heard.endMenus, 1) << "the battle still ends, once";
        EXPECT_EQ(heard.modePlayed, 0) << "nobody played it";
        // Five more seconds after the end: the end check must not fire a second time.
        RunSeconds(5);
        EXPECT_EQ(heard.endMenus, 1);
    }
}

TEST_F(NoContest, AFoughtBattleIsStillWonAndStartsWithoutAnEarlierReason) {
    GameInfo::Level = 1;
    // A stale reason is planted so that the empty string seen after the start proves that starting
    // a battle clears it.
    GameInfo::NoContest = "left over from an earlier battle";
    StartBattle(GameMode::Battle, PlayerMode::Single,
                BattleForces({game::Wave({U::Medium})}, {game::Wave({U::Easy})}));
    // The units need a few frames to join before UnitsJoined can be read.
    world->RunFrames(2);
    EXPECT_EQ(GameInfo::NoContest, "");
    EXPECT_EQ(game::BattleManager::AllTeams[2]->UnitsJoined, 1);
    KillAll(2, 1);
    RunSeconds(2);
    EXPECT_EQ(GameInfo::battleStats.TeamWinner, 1);
    EXPECT_EQ(GameInfo::NoContest, "");
    // The number counts joins, not the living: it stays 1 after red's single unit is dead, which
    // is how a beaten side differs from one that never fought.
    EXPECT_EQ(game::BattleManager::AllTeams[2]->UnitsJoined, 1) << "the dead still count as having fought";
}

TEST_F(NoContest, SurvivalSendsNoMoreWavesWhenAWaveNeverJoins) {
    for (Broken how : {Broken::RedOnly, Broken::BodilessRed}) {
        SCOPED_TRACE(int(how));
        TearDown();
        SetUp();
        heard = {};
        Use(how);
        StartBattle(GameMode::Survival, PlayerMode::Single, BattleForces());
        // A minute leaves time for further waves to be asked for, if the battle had not ended at
        // the first.
        RunSeconds(60);
        ASSERT_TRUE(broken->lastFactory);
        // One request for the player and one for the single unit of wave 1 make 2; a second wave
        // would raise the number.
        EXPECT_EQ(broken->lastFactory->asked, 2) << "the player and the first wave of one, nothing more";
        EXPECT_EQ(GameInfo::NoContest, "red wave 1 never had a unit");
        EXPECT_EQ(heard.endMenus, 1);
        EXPECT_EQ(GameInfo::battleStats.TeamWinner, 0);
    }
}
