/*
 * Tests what a computer soldier and the soldier boss decide: when to fire, walk or turn, what
 * happens without a target, and how a soldier's values are rescaled. Soldiers get the closest
 * finder and an immediate search, while the boss is assembled by hand and left to its own timed
 * search. Cases then either call Update or FollowPath for a single decision, or step the world to
 * let time pass. The results are read from the rigidbody's motion, the driver's state and the
 * bullets in flight.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../units/soldier_fixture.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/ai/soldier_boss_ai.h"
#include "game/control/ai/soldier_easy_ai.h"
#include "game/control/ai/target_finder_closest.h"
#include "game/units/boss/soldier_boss_body.h"

using namespace combat_test;
using engine::GameObject;
using engine::Vector2;

namespace {

/// One computer soldier against a soldier that stands still, with the target found at once.
struct SoldierDriverTest : SoldierFixture {
    // The start-up step comes before the finder is replaced and searched with, so the swap acts on
    // a running driver. The enemy has no driver, and `enemyOut` hands it to tests that destroy it.
    game::SoldierEasyAI* Ready(Vector2 own, Vector2 enemy, GameObject** enemyOut = nullptr,
                               std::shared_ptr<game::Soldier> data = nullptr) {
        auto* ai = SpawnSoldier<game::SoldierEasyAI>(1, own, std::move(data));
        GameObject* e = MakeSoldier(2, enemy)->gameObject();
        if (enemyOut) *enemyOut = e;
        Step();
        ai->targetFinderLogic = std::make_unique<game::TargetFinderClosest>();
        ai->FindTarget();
        EXPECT_EQ(ai->target.Get(), e);
        return ai;
    }
    static engine::Rigidbody2D* Rb(game::ControlType* d) {
        return d->gameObject()->GetComponent<engine::Rigidbody2D>();
    }
};

}  // namespace

TEST_F(SoldierDriverTest, FiresAtSevenWithAClearLineAndWalksOnAtSevenPointZeroOne) {
    struct Case {
        float distance;
        bool fires;
    } cases[] = {{7.0f, true}, {7.01f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // If nextId were 1 and then 3, the pairs would stand at x 30 and 90, far beyond the reach
        // of 7, so one case can't disturb the other.
        float x = 30.0f * float(nextId);  // a range of its own
        auto* ai = Ready({x, 0}, {x, c.distance});
        EXPECT_EQ(ai->aIState, game::AIState::Chase);
        EXPECT_EQ(ai->attackDistance, 7.0f);
        // Clears what the earlier steps left, so that motion seen after Update comes from this one
        // decision.
        Rb(ai)->SetVelocity({0, 0});
        ai->Update();
        // Counted by owner, so a bullet from the other case doesn't matter.
        EXPECT_EQ(Flying("Bullet", ai->Body->ID), c.fires ? 1u : 0u);
        EXPECT_EQ(Rb(ai)->velocity().Magnitude() > 0.1f, !c.fires) << "no move command while it fires";
    }
}

TEST_F(SoldierDriverTest, ACoverBetweenKeepsItWalkingInsteadOfFiring) {
    // The wall covers y 2.75 to 3.25, across the line to an enemy that at 5 is well within reach.
    // Only the blocked line can hold the fire.
    MakeWall({0, 3}, {4, 0.5f});
    auto* ai = Ready({0, 0}, {0, 5});
    ai->Update();
    EXPECT_EQ(Flying("Bullet"), 0u);
    EXPECT_GT(Rb(ai)->velocity().Magnitude(), 0.1f);
}

TEST_F(SoldierDriverTest, ItNeverFiresThroughAFriend) {
    // The friend stands halfway to an enemy in reach, so it is the friend that stops the shot.
    MakeSoldier(1, {0, 2.5f});
    auto* ai = Ready({0, 0}, {0, 5});
    ai->Update();
    EXPECT_EQ(Flying("Bullet"), 0u);
}

TEST_F(SoldierDriverTest, ItTurnsTowardsItsTargetEveryFrame) {
    auto* ai = Ready({0, 0}, {5, 0});  // to the right, +x: rotation -90
    // Forty steps are 0.8 seconds. The wide tolerance allows for a turn that is not quite
    // finished.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_NEAR(ai->transform().GetRotation(), -90.0f, 3.0f);
}

TEST_F(SoldierDriverTest, ItWalksFasterTheFartherItsWaypointIs) {
    auto data = MakeSoldierData(60, 10, game::ShootType::Default, 1.0f, 2.0f);
    auto* ai = Ready({0, 0}, {0, 20}, nullptr, data);
    float speeds[2];
    int k = 0;
    for (float ahead : {3.0f, 1.0f}) {
        // The point is set relative to where the soldier stands, so its distance is exactly
        // `ahead`. The steering vector is not normalised, which makes that distance a factor of
        // the speed: with a moveSpeed of 2 the results are 6 and 2.
        ai->path = {Vector2{ahead, 0.0f} + ai->transform().GetPosition()};
        // Back to the first point, since following the previous path may have moved the index on.
        ai->currentWaypoint = 0;
        ai->FollowPath();
        speeds[k++] = Rb(ai)->velocity().Magnitude();
    }
    EXPECT_NEAR(speeds[0], 3.0f * speeds[1], 1e-3f);
    // Compared with the module's speed, not the 2.0 passed in, because start-up draws a lower or
    // equal value.
    EXPECT_NEAR(speeds[1], ai->Body->movementModule->moveSpeed, 1e-3f);
    // Past the route's end it heads for the upper right at root two times its speed.
    ai->path.clear();
    // An empty path gives the direction (1, 1), whose length is 1.414; hence equal parts on both
    // axes and that factor on the speed.
    ai->FollowPath();
    EXPECT_NEAR(Rb(ai)->velocity().x, Rb(ai)->velocity().y, 1e-4f);
    EXPECT_NEAR(Rb(ai)->velocity().Magnitude(), 1.41421f * ai->Body->movementModule->moveSpeed, 1e-3f);
}

TEST_F(SoldierDriverTest, WhenItsTargetDiesItStandsIdleUntilTheNextSearch) {
    GameObject* enemy = nullptr;
    auto* ai = Ready({0, 0}, {0, 20}, &enemy);
    world.Destroy(enemy);
    Step();
    // Stops the soldier first, so the exact zero below shows that Update gave no move command.
    Rb(ai)->SetVelocity({0, 0});
    ai->Update();
    EXPECT_FALSE(ai->HasTarget());
    EXPECT_EQ(Rb(ai)->velocity().Magnitude(), 0.0f);
}

TEST_F(SoldierDriverTest, RedSoldiersLoseHealthAndDamageByCardLevelBlueOnesDoNot) {
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        auto data = MakeSoldierData(100, 20, game::ShootType::Default, 1.0f, 2.0f, 6.0f);
        data->Level = 3;
        auto* ai = SpawnSoldier<game::SoldierEasyAI>(team, {10.0f * float(team), 0}, data);
        Step();
        const game::Soldier& s = *ai->Body->_unit;
        if (team == 2) {
            // At level 3 the loss is 21 percent of the base value. Health of 100 is drawn as 70 to
            // 80 and ends at 49 to 59.
            EXPECT_GE(s.HP.Value, 70 - 21 - 1e-3f);
            EXPECT_LE(s.HP.Value, 80 - 21 + 1e-3f);
            // The same 21 percent of 20 is 4.2, so a draw of 13 to 16 ends at 8.8 to 11.8.
            EXPECT_GE(s.Damage.Value, 13 - 4.2f - 1e-3f);
            EXPECT_LE(s.Damage.Value, 16 - 4.2f + 1e-3f);
        } else {
            EXPECT_EQ(s.HP.Value, 100.0f);
            EXPECT_EQ(s.Damage.Value, 20.0f);
        }
        // These hold for both teams: speed from 90 percent of 2.0 and reload from 80 percent of
        // 1.0.
        EXPECT_GE(s.Speed.Value, 1.8f - 1e-4f);
        EXPECT_LE(s.Speed.Value, 2.0f);
        EXPECT_GE(s.ReloadSpeed.Value, 0.8f - 1e-4f);
        EXPECT_GE(ai->targetDetectionDelay, 0.7f);
        EXPECT_LE(ai->targetDetectionDelay, 1.3f);
        EXPECT_FLOAT_EQ(ai->RotationSpeed(), s.RotateSpeed.Value);
        EXPECT_EQ(ai->Body->movementModule->moveSpeed, s.Speed.Value)
            << "the rescaled speed reaches the module";
    }
}

TEST_F(SoldierDriverTest, TheUnstartedStateRoutineWandersOnlyCloseToTheTarget) {
    for (float distance : {1.0f, 5.0f}) {
        SCOPED_TRACE(distance);
        float x = 30.0f * float(nextId);
        auto* ai = Ready({x, 0}, {x, distance});
        bool wandered = false;
        // The routine is started by hand here; the driver's own start-up is not relied on for it.
        ai->StartCoroutine(ai->StateChanging());
        for (int second = 0; second < 12; ++second) {
            // Fifty steps make one second. At even odds, twelve seconds without wandering would
            // come up about once in 4096 runs.
            Step(50);
            wandered |= ai->aIState == game::AIState::Wander;
            EXPECT_TRUE(ai->aIState == game::AIState::Wander || ai->aIState == game::AIState::Chase);
        }
        // Close (squared distance 1 < 7) it wanders about half the seconds; at 5 never.
        EXPECT_EQ(wandered, distance < 2.0f);
    }
}

namespace {

/// The soldier boss built as its template builds it: body, driver and gun.
struct SoldierBossTest : SoldierFixture {
    // The default of 99 is deliberately far from the 13.5 to 16.5 the shot is checked for, so
    // damage taken from the body's field would show.
    game::SoldierBossAI* MakeBoss(Vector2 at, float damageField = 99.0f) {
        engine::GameObject* boss = world.Adopt(engine::GameObject::Create("SoldierBoss"));
        boss->transform.SetPosition(at);
        boss->AddComponent<engine::Rigidbody2D>()->SetLinearDrag(4.0f);
        boss->AddComponent<engine::CircleCollider2D>()->SetRadius(0.55f);
        boss->AddComponent<engine::Seeker>();
        // The driver comes first, as on the template: the body links the two when it is made.
        auto* ai = boss->AddComponent<game::SoldierBossAI>();
        auto* body = boss->AddComponent<game::SoldierBossBody>();
        body->HP = 500;
        body->Speed = 1.5f;
        body->Damage = damageField;
        body->ReloadSpeed = 1.0f;
        body->RotationSpeed = 4.0f;
        body->shootType = game::ShootType::Default;
        auto* gun = boss->AddChild(engine::GameObject::Create("Gun"));
        // The muzzle is 0.8 ahead of the gun while the collider's radius is 0.55, so shots start
        // outside the boss's own circle.
        gun->AddChild(engine::GameObject::Create("firepoint"))->transform.localPosition = {0, 0.8f};
        // Checks the link at once; without it the driver would have no body to command.
        EXPECT_EQ(ai->Body.Get(), body);
        return ai;
    }
    static engine::Rigidbody2D* Rb(game::ControlType* d) {
        return d->gameObject()->GetComponent<engine::Rigidbody2D>();
    }
};

}  // namespace

TEST_F(SoldierBossTest, InReachItTurnsOnItsTargetFiresFifteenAndAdvances) {
    auto* ai = MakeBoss({0, 0});
    MakeSoldier(1, {5, 0});
    Step();
    EXPECT_EQ(ai->Body->TeamNumber, 2);
    EXPECT_EQ(ai->attackDistance, 8.0f);
    EXPECT_EQ(ai->targetDetectionDelay, 2.0f) << "a boss keeps its own delay";
    // With the step above this makes 100, the two seconds of the delay.
    Step(99);  // the first search, two seconds in
    ASSERT_TRUE(ai->HasTarget());
    // One more step for the driver to act on the target it has just found.
    Step();
    EXPECT_EQ(Flying("Bullet", 0), 1u);
    for (auto* b : world.FindObjectsOfType<game::BulletPoolable>())
        if (!b->IsInPool() && b->ownerID == 0) {
            // Fifteen, give or take a tenth.
            EXPECT_GE(b->damage, 13.5f - 1e-3f);
            EXPECT_LE(b->damage, 16.5f + 1e-3f);
        }
    // The boss faces +y and its target lies along +x; clockwise turns have negative angular
    // velocity.
    EXPECT_LT(Rb(ai)->angularVelocity(), -1.0f) << "turning clockwise, towards +x";
    EXPECT_GT(Rb(ai)->velocity().Magnitude(), 1.0f) << "it advances while firing";
}

TEST_F(SoldierBossTest, OutOfReachItRoamsAndWithoutBlueUnitsItIssuesNoCommands) {
    auto* ai = MakeBoss({0, 0});
    // One unit beyond the attack distance of 8, so it is found but not fired at.
    GameObject* far = MakeSoldier(1, {0, 9})->gameObject();
    // A hundred steps until the first search and one to act on it.
    Step(101);
    ASSERT_TRUE(ai->HasTarget());
    EXPECT_EQ(Flying("Bullet", 0), 0u);
    EXPECT_GT(Rb(ai)->velocity().Magnitude(), 1.0f);
    // Before its first route it steers along (1, 1): to its right from facing +y.
    EXPECT_LT(Rb(ai)->angularVelocity(), 0.0f);

    world.Destroy(far);
    Step();
    // Both motions are cleared, so whatever shows up later must come from a new command.
    Rb(ai)->SetVelocity({0, 0});
    Rb(ai)->SetAngularVelocity(0);
    // Three seconds, longer than the two-second delay, so at least one search runs with no blue
    // unit on the field.
    Step(150);
    EXPECT_EQ(Rb(ai)->angularVelocity(), 0.0f);
    EXPECT_LT(Rb(ai)->velocity().Magnitude(), 1e-3f);
}
