/*
 * Checks how computer tanks find and keep a target, how their values are rescaled at start-up, and
 * how they follow a route and choose its goal. Cases spawn a driven tank, mostly with undriven
 * dummies as enemies, and take a step so that the components start. Searches run on game time, so
 * the target cases let frames pass until one is due. The route cases instead hand finished paths
 * to the driver or ask it for a goal, then read the waypoint index, the steering vector or the
 * goal.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/time.h"
#include "engine/pathfinding/path.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "game/control/abstract_move_module.h"
#include "game/control/ai/ai_fixture.h"
#include "game/control/ai/i_target_finder.h"
#include "game/control/ai/tank_easy_ai.h"
#include "game/control/ai/tank_hard_ai.h"
#include "game/control/ai/tank_medium_ai.h"
#include "game/control/rotate_module.h"
#include "game/units/power_ups/power_up.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"
#include "game/units/tank_cannon_body.h"

using engine::GameObject;
using engine::Vector2;

namespace {

/// Answers whatever the test puts in `next`.
struct ScriptedFinder : game::ITargetFinder {
    // Points at the test's own variable, so the answer can be changed after the driver has taken
    // ownership of the finder. That variable must outlive the searches.
    GameObject** next;
    explicit ScriptedFinder(GameObject** n) : next(n) {}
    GameObject* FindTarget(const GameObject*, const std::vector<int>&) const override { return *next; }
};

struct AICoreTest : aitest::AIFixture {
    /// Steps until the driver has a target (at most `limit` seconds); answers the game time then.
    double UntilTarget(game::AICore* ai, float limit = 3.0f) {
        // A step is 0.02 seconds, so the default limit is 150 steps. Running out of them is not
        // reported: the caller has to check HasTarget itself.
        for (int i = 0; i < static_cast<int>(limit / 0.02f) && !ai->HasTarget(); ++i) Steps(1);
        return engine::Time::time;
    }
};

}  // namespace

TEST_F(AICoreTest, FirstTargetComesOneSearchDelayAfterStartUp) {
    auto* ai = SpawnTank<game::TankEasyAI>(1, {0, 0});
    SpawnDummy(2, {0, 5});
    Steps(1);
    const double started = engine::Time::time;
    // Read after the start-up step, and the clock is read there too, so both belong to a driver
    // that is already running.
    const float delay = ai->targetDetectionDelay;
    EXPECT_GE(delay, 0.8f);
    EXPECT_LE(delay, 1.3f);
    EXPECT_FALSE(ai->HasTarget()) << "no target before the first search";
    double found = UntilTarget(ai);
    EXPECT_TRUE(ai->HasTarget());
    // A target can only appear on a step, so a delay of 0.81 is met at 0.82. The tolerance covers
    // one such step and some rounding.
    EXPECT_NEAR(found - started, delay, 0.03);
}

TEST_F(AICoreTest, NoSearchWhileTheGameIsPaused) {
    auto* ai = SpawnTank<game::TankEasyAI>(1, {0, 0});
    SpawnDummy(2, {0, 5});
    Steps(1);
    engine::Time::timeScale = 0.0f;
    // Three seconds of frames is more than twice the longest delay of 1.3, so a search that
    // ignored the pause would show.
    Seconds(3.0f);
    EXPECT_FALSE(ai->HasTarget());
    // The clock has to run again before UntilTarget, or the search would not come due. The scale
    // is also engine-wide, not this world's own.
    engine::Time::timeScale = 1.0f;
    UntilTarget(ai);
    EXPECT_TRUE(ai->HasTarget());
}

TEST_F(AICoreTest, RefindsAnotherEnemyAfterTheTargetDies) {
    auto* ai = SpawnTank<game::TankEasyAI>(1, {0, 0});
    GameObject* near = SpawnDummy(2, {0, 4});
    GameObject* far = SpawnDummy(2, {6, 6});
    Steps(1);
    UntilTarget(ai);
    ASSERT_EQ(ai->target.Get(), near) << "the easy tank hunts the nearest enemy";
    // Far more than the dummy's 100 health. No step follows before the check, so it is the death
    // that clears the target, not the removal of the object.
    near->GetComponent<game::TankBody>()->ReduceHP(1e6f, 0);
    EXPECT_FALSE(ai->HasTarget()) << "a dead unit is no target, even before its object goes";
    Steps(1);
    EXPECT_FALSE(ai->HasTarget());
    // The next search, at most one delay later, finds the other enemy.
    Seconds(ai->targetDetectionDelay + 0.05f);
    EXPECT_EQ(ai->target.Get(), far);
}

TEST_F(AICoreTest, ASearchThatFindsNothingKeepsTheTarget) {
    auto* ai = SpawnTank<game::TankMediumAI>(1, {0, 0});
    GameObject* enemy = SpawnDummy(2, {0, 5});
    Steps(1);
    GameObject* next = enemy;
    // Swapped in after start-up but before the first search comes due, so the scripted answer is
    // what the driver gets from the start.
    ai->targetFinderLogic = std::make_unique<ScriptedFinder>(&next);
    UntilTarget(ai);
    ASSERT_EQ(ai->target.Get(), enemy);
    next = nullptr;
    // As long as UntilTarget allows for a first search, now with a finder that answers null.
    Seconds(3.0f);
    EXPECT_EQ(ai->target.Get(), enemy);
}

TEST_F(AICoreTest, EasyUsesTheClosestFinderAndNeverTargetsAllies) {
    auto* ai = SpawnTank<game::TankEasyAI>(1, {0, 0});
    SpawnDummy(1, {0, 1.5f});  // an ally, closer than any enemy
    // Six units away against the ally's 1.5: a finder that went by distance alone would pick the
    // ally.
    GameObject* enemy = SpawnDummy(2, {0, -6});
    Steps(1);
    UntilTarget(ai);
    EXPECT_EQ(ai->target.Get(), enemy);
}

TEST_F(AICoreTest, RedTanksLoseHealthAndDamageByCardLevel) {
    struct Case {
        const char* name;
        int team;
        int level;
        float hpLow, hpHigh;
        float damageLow, damageHigh;
    };
    // The red bounds are a random draw less 7 percent of the base value per level. At level 3 that
    // is 21 off 100: health of 80 to 100 becomes 59 to 79, damage of 70 to 80 becomes 49 to 59.
    // Level 20 would take off 140, so the floor of 10 applies.
    const Case cases[] = {
        {"red, level 3", 2, 3, 59.0f, 79.0f, 49.0f, 59.0f},
        {"red, level 0", 2, 0, 80.0f, 100.0f, 70.0f, 80.0f},
        {"blue keeps its health and damage", 1, 3, 100.0f, 100.0f, 100.0f, 100.0f},
        // 0.07 per level would take a level-20 unit below zero; a tenth is the floor.
        {"red, level 20: floored", 2, 20, 10.0f, 10.0f, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The values are drawn at random, so ten seeds try the ranges at several points.
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Seed(seed);
            aitest::TankValues v;
            v.hp = 100.0f;
            v.damage = 100.0f;
            v.speed = 4.0f;
            v.rotateSpeed = 2.0f;
            v.reload = 1.5f;
            v.level = c.level;
            auto* ai = SpawnTank<game::TankHardAI>(c.team, {float(seed) * 3.0f, 0}, 0.0f, v);
            Steps(1);
            game::TankBody* body = ai->Body.Get();
            ASSERT_NE(body, nullptr);
            const game::Tank& t = *body->TankData;
            EXPECT_GE(t.HP.Value, c.hpLow - 1e-3f);
            EXPECT_LE(t.HP.Value, c.hpHigh + 1e-3f);
            EXPECT_GE(t.Damage.Value, c.damageLow - 1e-3f);
            EXPECT_LE(t.Damage.Value, c.damageHigh + 1e-3f);
            // Speed, turning and reload are drawn for both teams, from 90, 85 and 80 percent of
            // the given value up to the whole: 3.6 to 4, 1.7 to 2 and 1.2 to 1.5 here.
            EXPECT_GE(t.Speed.Value, 0.9f * 4.0f - 1e-4f);
            EXPECT_LE(t.Speed.Value, 4.0f);
            EXPECT_GE(t.RotateSpeed.Value, 0.85f * 2.0f - 1e-4f);
            EXPECT_LE(t.RotateSpeed.Value, 2.0f);
            EXPECT_GE(t.ReloadSpeed.Value, 0.8f * 1.5f - 1e-4f);
            EXPECT_LE(t.ReloadSpeed.Value, 1.5f);
            // The driver rescales before the body builds its modules, so the drawn values drive.
            EXPECT_FLOAT_EQ(body->movementModule->moveSpeed, t.Speed.Value);
            EXPECT_FLOAT_EQ(body->rotateModule->rotateSpeed, t.RotateSpeed.Value);
            // The turret turns at the same drawn rate as the hull and carries the reduced damage,
            // so it must be set up after the rescaling as well.
            GameObject* turret = body->gameObject()->Find("Turret");
            EXPECT_FLOAT_EQ(turret->GetComponent<game::TankCannonBody>()->rotationSpeed, t.RotateSpeed.Value);
            EXPECT_FLOAT_EQ(turret->GetComponent<game::TankCannonBody>()->damage, t.Damage.Value);
        }
    }
}

namespace {

// Makes a finished path by hand, so no grid or search is needed; with `error` set it is a failed
// one.
engine::Path Route(std::vector<Vector2> points, bool error = false) {
    engine::Path p;
    p.vectorPath = std::move(points);
    if (error)
        p.Fail("no route");
    else
        p.state = engine::PathCompleteState::Complete;
    return p;
}

}  // namespace

TEST_F(AICoreTest, WaypointsArePassedOneAFrameWhenCloserThanOne) {
    auto* ai = SpawnTank<game::TankEasyAI>(1, {0, 0});
    Steps(1);
    EXPECT_EQ(ai->GetPathDotDir(), Vector2(1, 1)) << "no route yet";
    // Three points within reach at once, then one far away.
    ai->OnPathGenerated(Route({{0, 0}, {0.3f, 0}, {0, 0.5f}, {0, 8}}));
    EXPECT_EQ(ai->currentWaypoint, 0);
    // The first three points lie 0, 0.3 and 0.5 away, all within reach, yet each call passes just
    // one. The fourth, 8 away, stops the index at 3.
    ai->CheckPath();
    EXPECT_EQ(ai->currentWaypoint, 1) << "one waypoint per call";
    ai->CheckPath();
    ai->CheckPath();
    EXPECT_EQ(ai->currentWaypoint, 3);
    ai->CheckPath();
    EXPECT_EQ(ai->currentWaypoint, 3) << "the far one is not reached";
    Vector2 d = ai->GetPathDotDir();
    EXPECT_NEAR(d.x, 0.0f, 1e-4f);
    EXPECT_NEAR(d.y, 8.0f, 1e-4f) << "towards the waypoint, not normalised";

    // An erroneous route keeps the old one.
    ai->OnPathGenerated(Route({}, true));
    EXPECT_EQ(ai->currentWaypoint, 3);
    // Four points with the index at 3 leave one, which shows that the failed route replaced
    // neither the points nor the index.
    EXPECT_EQ(ai->WaypointsLeft(), 1);

    // Past the last waypoint the tank steers to the upper right until a new route comes.
    ai->OnPathGenerated(Route({{0.2f, 0.2f}}));
    // The single point is 0.28 away, so one call uses up the route.
    ai->CheckPath();
    EXPECT_EQ(ai->WaypointsLeft(), 0);
    EXPECT_EQ(ai->GetPathDotDir(), Vector2(1, 1));
}

TEST_F(AICoreTest, EveryFrameWithATargetAdvancesAlongTheRoute) {
    auto* ai = SpawnTank<game::TankMediumAI>(1, {0, 0});
    GameObject* enemy = SpawnDummy(2, {0, 30});
    Steps(1);
    UntilTarget(ai);
    ASSERT_EQ(ai->target.Get(), enemy);
    ai->OnPathGenerated(Route({{0, 0}, {0, 0.1f}, {0, 0.2f}}));
    // Two frames pass two points, at 0 and 0.1; the driver makes the calls itself here.
    Steps(2);
    EXPECT_EQ(ai->currentWaypoint, 2);
}

TEST_F(AICoreTest, RouteGoalDetoursToTheNearestPowerUpOnTheField) {
    auto* ai = SpawnTank<game::TankEasyAI>(1, {0, 0});
    GameObject* enemy = SpawnDummy(2, {0, 30});
    auto powerUp = [&](Vector2 at) {
        GameObject* p = world->CreateObject("power-up");
        p->transform.localPosition = at;
        p->AddComponent<game::PowerUp>();
        return p;
    };
    // From the tank at the origin the distances are about 7.8, 4.2, 2.2 and 12, in the order made.
    powerUp({6, 5});                       // within the detour, but not the nearest
    GameObject* near = powerUp({3, 3});    // the nearest
    GameObject* hidden = powerUp({1, 2});  // nearer still, but switched off
    powerUp({0, 12});                      // beyond the detour
    hidden->SetActive(false);
    Steps(1);
    struct Case {
        const char* name;
        std::function<void()> change;
        Vector2 expected;
    };
    // The cases run in order on one field and each builds on what the last one left, so they can't
    // be reordered or run singly.
    const Case cases[] = {
        {"the nearest lit one", [] {}, {3, 3}},
        {"one taken this frame still counts until it goes", [&] { world->Destroy(near); }, {3, 3}},
        {"once gone, the next nearest", [&] { Steps(1); }, {6, 5}},
        {"one switched back on", [&] { hidden->SetActive(true); }, {1, 2}},
        {"a target in reach needs no detour",
         [&] {
             enemy->transform.localPosition = {0, 5};
         },
         {0, 5}},
        {"one the route reached is passed by",
         [&] {
             enemy->transform.localPosition = {0, 30};
             hidden->transform.localPosition = {0.5f, 0.5f};
             // The power-up is now 0.71 away. This call lets the driver meet it there, and the
             // loop's own call after it must already pass it by.
             ai->RouteGoal(*enemy);
         },
         {6, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const Vector2 goal = ai->RouteGoal(*enemy);
        EXPECT_FLOAT_EQ(goal.x, c.expected.x);
        EXPECT_FLOAT_EQ(goal.y, c.expected.y);
    }
}
