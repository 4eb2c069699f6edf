/*
 * Checks which unit the closest and the random target finder return for units placed by hand.
 * Every case runs twice through its bool parameter, with the shared TargetIndex off and then on,
 * and both runs must meet the same expectations. The fixture puts three teams of its own into the
 * global BattleManager::AllTeams, Unit fills their lists, and a finder is then asked with a
 * searcher and a list of team numbers. The team list and the index switch outlive a single case,
 * so TearDown restores the first and turns the second off.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_manager.h"
#include "game/battle/team.h"
#include "game/control/ai/target_finder_closest.h"
#include "game/control/ai/target_finder_random.h"
#include "game/control/ai/target_index.h"
#include "game/units/tank_body.h"

using engine::GameObject;
using engine::Vector2;

namespace {

/// Teams of bare scene objects: the finders read only positions and the team lists. Each case
/// runs with the finders reading the lists themselves and reading the battle's target grid.
struct FinderTest : ::testing::TestWithParam<bool> {
    // Held by pointer so that TearDown can end the engine while the teams still exist. Members are
    // destroyed in reverse order, so without that reset the engine would outlive the teams.
    std::unique_ptr<engine::Engine> owned = std::make_unique<engine::Engine>();
    engine::Engine& world = *owned;
    game::Team teams[3];
    std::vector<game::Team*> saved;

    void SetUp() override {
        // A fixed seed repeats the same draws on each run, which keeps the counted shares below
        // stable.
        engine::Random::InitState(7);
        saved = game::BattleManager::AllTeams;
        game::BattleManager::AllTeams = {&teams[0], &teams[1], &teams[2]};
        game::TargetIndex::Shared().enabled = GetParam();
    }
    void TearDown() override {
        // Units leave their team lists when the world goes: before the lists are put back.
        owned.reset();
        game::BattleManager::AllTeams = saved;
        game::TargetIndex::Shared().enabled = false;
    }

    // Adds the object straight to the team's list, so call order is list order and no engine step
    // is needed. The team must be 0 to 2, as nothing checks the index.
    GameObject* Unit(int team, Vector2 pos, const char* name) {
        GameObject* u = world.CreateObject(name);
        u->transform.localPosition = pos;
        teams[team].TeamList.emplace_back(u);
        return u;
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Search, FinderTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Grid" : "Lists"; });

// Squared distances from the searcher are 25, 9 and 18. Over teams 0 and 2 the 9 wins; with team 2
// alone it is 18 against 25, the second unit in that list.
TEST_P(FinderTest, ClosestPicksTheNearestEnemyOverAllOpposingTeams) {
    GameObject* me = Unit(1, {0, 0}, "me");
    Unit(2, {5, 0}, "far red");
    GameObject* near = Unit(0, {0, -3}, "near outsider");
    Unit(2, {3, 3}, "other red");
    game::TargetFinderClosest finder;
    EXPECT_EQ(finder.FindTarget(me, {0, 2}), near);
    EXPECT_EQ(finder.FindTarget(me, {2}), teams[2].TeamList[1].Get()) << "(3,3) is nearer than (5,0)";
}

TEST_P(FinderTest, ClosestIgnoresAlliesItselfAndTheGone) {
    GameObject* me = Unit(0, {0, 0}, "outsider");
    Unit(1, {1, 0}, "ally not searched");
    GameObject* gone = Unit(0, {0.5f, 0}, "destroyed");
    GameObject* other = Unit(0, {3, 0}, "other outsider");
    // At 0.5 this unit would win if it were still found, and the ally at 1 would win if team 1
    // were searched. The step lets the removal finish first.
    world.Destroy(gone);
    world.Step(0.02f);
    game::TargetFinderClosest finder;
    // Team 0 is hostile to itself: the outsider searches its own team but never picks itself.
    EXPECT_EQ(finder.FindTarget(me, {0}), other);
}

TEST_P(FinderTest, ClosestTiesKeepTheUnitFoundFirst) {
    GameObject* me = Unit(1, {0, 0}, "me");
    struct Case {
        const char* name;
        std::vector<int> teams;
        std::string expected;
    };
    // All three stand exactly 2 away from the searcher, so only the order of search can decide.
    Unit(2, {2, 0}, "red A");
    Unit(2, {0, 2}, "red B");
    Unit(0, {-2, 0}, "outsider");
    const Case cases[] = {
        {"same team: earlier in the list", {2}, "red A"},
        {"earlier listed team wins", {0, 2}, "outsider"},
        {"list order, not team number", {2, 0}, "red A"},
    };
    game::TargetFinderClosest finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* t = finder.FindTarget(me, c.teams);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name, c.expected);
    }
}

TEST_P(FinderTest, NoOpponentsGiveNoTarget) {
    GameObject* me = Unit(1, {0, 0}, "me");
    game::TargetFinderClosest closest;
    game::TargetFinderRandom random;
    // Teams 0 and 2 exist here but have no units, which is a different path from the empty team
    // list below.
    EXPECT_EQ(closest.FindTarget(me, {0, 2}), nullptr);
    EXPECT_EQ(random.FindTarget(me, {0, 2}), nullptr);
    EXPECT_EQ(closest.FindTarget(me, {}), nullptr);
    EXPECT_EQ(random.FindTarget(me, {}), nullptr);
    // A team number the battle does not have is no team, not a crash.
    EXPECT_EQ(closest.FindTarget(me, {7, -1}), nullptr);
    EXPECT_EQ(random.FindTarget(me, {7}), nullptr);
}

// The team is drawn first and then a unit in it. A draw over all five units would give the
// outsider about 800 of 4000 picks, far outside the accepted 1800 to 2200.
TEST_P(FinderTest, RandomGivesEveryOpposingTeamTheSameChance) {
    GameObject* me = Unit(1, {0, 0}, "me");
    Unit(0, {9, 9}, "lone outsider");
    // The four share one name, so the map counts them as one team.
    for (int i = 0; i < 4; ++i) Unit(2, {float(i), 1}, "red");
    game::TargetFinderRandom finder;
    std::map<std::string, int> picks;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        GameObject* t = finder.FindTarget(me, {0, 2});
        ASSERT_NE(t, nullptr);
        ++picks[t->name];
    }
    // One outsider against four reds: still half of the picks.
    EXPECT_NEAR(picks["lone outsider"], draws / 2, draws / 20);
    EXPECT_NEAR(picks["red"], draws / 2, draws / 20);
}

// Drawing the empty team ends the search without a second draw. Of 4000 searches about 2000 find
// nothing, and the two reds share the rest at about 1000 each.
TEST_P(FinderTest, RandomWithAnEmptyTeamFindsNothingHalfTheTime) {
    GameObject* me = Unit(1, {0, 0}, "me");
    GameObject* a = Unit(2, {3, 0}, "red A");
    GameObject* b = Unit(2, {6, 0}, "red B");
    game::TargetFinderRandom finder;
    int none = 0, hitA = 0, hitB = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        GameObject* t = finder.FindTarget(me, {0, 2});
        if (!t)
            ++none;
        else if (t == a)
            ++hitA;
        else if (t == b)
            ++hitB;
        else
            ADD_FAILURE() << "picked " << t->name;
    }
    EXPECT_NEAR(none, draws / 2, draws / 20);
    EXPECT_NEAR(hitA, draws / 4, draws / 20);
    EXPECT_NEAR(hitB, draws / 4, draws / 20);
}

TEST_P(FinderTest, RandomNeverPicksTheSearcherItself) {
    GameObject* me = Unit(0, {0, 0}, "outsider");
    game::TargetFinderRandom finder;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(finder.FindTarget(me, {0}), nullptr);
    GameObject* other = Unit(0, {1, 0}, "other");
    // The searcher is still in the list, yet no search may come back empty: it must not use up a
    // draw.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(finder.FindTarget(me, {0}), other);
}

TEST_P(FinderTest, AUnitKilledThisFrameIsNoLongerFound) {
    GameObject* me = Unit(1, {0, 0}, "me");
    auto tree = GameObject::Create("doomed red");
    tree->transform.localPosition = {1, 0};
    auto* body = tree->AddComponent<game::TankBody>();
    // Set before the step below, because the body joins its team's list when it starts.
    body->TeamNumber = 2;
    body->SetUnitData(nullptr);
    GameObject* doomed = world.Adopt(std::move(tree));
    GameObject* survivor = Unit(2, {5, 0}, "survivor");
    world.Step(0.02f);  // the body registers with its team when it starts
    game::TargetFinderClosest finder;
    // Shows that the doomed unit was registered and nearer, 1 against 5, so the later change of
    // answer can only come from the kill.
    ASSERT_EQ(finder.FindTarget(me, {2}), doomed);
    body->ReduceHP(1e6f, 0);
    // Its object goes at the end of the frame; a search in between must not return it.
    EXPECT_EQ(finder.FindTarget(me, {2}), survivor);
    game::TargetFinderRandom random;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.FindTarget(me, {2}), survivor);
}
