/*
 * Tests single decisions of the easy, medium and hard computer tanks: fire, turn on the spot,
 * drive on or do nothing. Ready brings a tank and a dummy enemy to the point where the target is
 * known, and a few physics steps then let the driver act. Bullet count, speed and angular velocity
 * show which choice it made. The last test checks separately that the registry attaches the
 * matching driver for each difficulty.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "game/control/ai/ai_fixture.h"
#include "game/control/ai/tank_easy_ai.h"
#include "game/control/ai/tank_hard_ai.h"
#include "game/control/ai/tank_medium_ai.h"
#include "game/control/ai/target_finder_closest.h"
#include "game/units/tank_body.h"

using engine::GameObject;
using engine::Vector2;

namespace {

/// One computer tank against a dummy: the decision of a single physics step once the driver has
/// its target.
struct DriverTest : aitest::AIFixture {
    // The driver type is a template parameter because it decides which component SpawnTank adds.
    // The tank is on team 1 and the dummy on team 2, and the first step runs before the finder is
    // replaced, so nothing in that step can undo the replacement.
    template <class T>
    T* Ready(Vector2 own, float rotation, Vector2 enemy, GameObject** enemyOut = nullptr) {
        T* ai = SpawnTank<T>(1, own, rotation);
        GameObject* e = SpawnDummy(2, enemy);
        if (enemyOut) *enemyOut = e;
        Steps(1);
        // Search now instead of waiting a delay; the closest finder makes it certain.
        ai->targetFinderLogic = std::make_unique<game::TargetFinderClosest>();
        ai->FindTarget();
        EXPECT_EQ(ai->target.Get(), e);
        return ai;
    }
    static engine::Rigidbody2D* Rb(game::TankAIGroup* ai) {
        return ai->gameObject()->GetComponent<engine::Rigidbody2D>();
    }
    static float Speed(game::TankAIGroup* ai) { return Rb(ai)->velocity().Magnitude(); }
};

}  // namespace

TEST_F(DriverTest, EasyWithAClearShotFiresAndStops) {
    auto* ai = Ready<game::TankEasyAI>({0, 0}, 0.0f, {0, 5});
    // The decision flag is set by hand, so the shot does not depend on how the driver would have
    // chosen.
    ai->desidedToShoot = true;
    Steps(1);
    EXPECT_EQ(BulletsFired(), 1);
    EXPECT_FALSE(ai->Body->Reloaded);
    EXPECT_LT(Speed(ai), 1e-3f) << "no move command while it has a clear shot";
}

// A clear shot holds the easy tank in place even when it has decided not to use it. Standing still
// therefore depends on the line of fire, not on the trigger.
TEST_F(DriverTest, EasyThatDecidedNotToShootNeitherFiresNorMoves) {
    auto* ai = Ready<game::TankEasyAI>({0, 0}, 0.0f, {0, 5});
    ai->desidedToShoot = false;
    Steps(10);
    EXPECT_EQ(BulletsFired(), 0);
    EXPECT_LT(Speed(ai), 1e-3f);
}

TEST_F(DriverTest, EasyBehindAWallKeepsFollowingTheRoute) {
    // The wall halfway to the enemy blocks the line of fire. With the flag set to shoot, it is the
    // only thing that keeps the tank from firing, and the tank must go on driving.
    Wall({0, 2.5f}, {4, 0.5f});
    auto* ai = Ready<game::TankEasyAI>({0, 0}, 0.0f, {0, 5});
    ai->desidedToShoot = true;
    Steps(5);
    EXPECT_EQ(BulletsFired(), 0);
    EXPECT_GT(Speed(ai), 0.5f);
}

TEST_F(DriverTest, NoTankFiresThroughAnAlly) {
    struct Case {
        const char* name;
        int kind;  // 0 easy, 1 medium, 2 hard
    };
    for (Case c : {Case{"easy", 0}, Case{"medium", 1}, Case{"hard", 2}}) {
        SCOPED_TRACE(c.name);
        // A new world for each difficulty keeps the tanks and bullets of the previous round out of
        // the count.
        TearDown();
        SetUp();
        // The friend stands at 2.5 on the straight line to the enemy at 5, ahead of the hull, so
        // range and facing would both allow a shot.
        SpawnDummy(1, {0, 2.5f});  // a friend between the tank and its enemy
        game::TankAIGroup* ai = nullptr;
        if (c.kind == 0)
            ai = Ready<game::TankEasyAI>({0, 0}, 0.0f, {0, 5});
        else if (c.kind == 1)
            ai = Ready<game::TankMediumAI>({0, 0}, 0.0f, {0, 5});
        else
            ai = Ready<game::TankHardAI>({0, 0}, 0.0f, {0, 5});
        Steps(3);
        // Without this check the test would also pass for a tank that holds its fire because it
        // found nobody.
        EXPECT_TRUE(ai->HasTarget());
        EXPECT_EQ(BulletsFired(), 0);
    }
}

TEST_F(DriverTest, MediumFiresWhenItsHullFacesTheTarget) {
    auto* ai = Ready<game::TankMediumAI>({0, 0}, 0.0f, {0, 9});
    // The aim error is set to zero so that this single step gives the same result on each run.
    ai->aimCalcError = 0.0f;
    Steps(1);
    EXPECT_EQ(BulletsFired(), 1);
}

TEST_F(DriverTest, MediumNotFacingAndCloseTurnsOnTheSpot) {
    // At 1.5 (squared 2.25 < 3), loaded and facing away: it turns towards the target, no drive.
    auto* ai = Ready<game::TankMediumAI>({0, 0}, 0.0f, {1.5f, 0});
    Steps(1);
    EXPECT_EQ(BulletsFired(), 0);
    EXPECT_LT(Speed(ai), 1e-3f);
    EXPECT_LT(Rb(ai)->angularVelocity(), -1.0f) << "the target is to its right: clockwise";
}

TEST_F(DriverTest, MediumNotFacingAtOnePointEightDrivesOn) {
    // Squared, 1.8 is 3.24 and so just above the limit of 3 that 1.5 stays under with 2.25. The
    // two tests enclose the limit from both sides.
    auto* ai = Ready<game::TankMediumAI>({0, 0}, 0.0f, {1.8f, 0});
    Steps(1);
    EXPECT_EQ(BulletsFired(), 0);
    EXPECT_GT(Speed(ai), 0.5f);
}

TEST_F(DriverTest, MediumOutOfRangeLeavesItsTurretAlone) {
    // The target is 12 to the side, in contrast to the 9 from which the medium tank fires above.
    auto* ai = Ready<game::TankMediumAI>({0, 0}, 0.0f, {12, 0});
    GameObject* turret = ai->gameObject()->Find("Turret");
    Steps(5);
    // The turret's local angle counts from +x, so 90 means along the hull's +y. An unchanged value
    // shows that the driver gave it no turn command.
    EXPECT_FLOAT_EQ(turret->transform.localRotation, 90.0f) << "still pointing ahead";
    EXPECT_GT(Speed(ai), 0.5f) << "it follows the route";
}

TEST_F(DriverTest, MediumReloadingFacesTheTargetWithoutDriving) {
    auto* ai = Ready<game::TankMediumAI>({0, 0}, 0.0f, {6, 0});
    // Firing by hand puts the tank into its reload before the step under test. The target at (6,
    // 0) lies a quarter turn to the right, hence the negative angular velocity expected below.
    ai->Body->Shoot();  // now reloading for a second
    ASSERT_FALSE(ai->Body->Reloaded);
    Steps(1);
    EXPECT_LT(Speed(ai), 1e-3f);
    EXPECT_LT(Rb(ai)->angularVelocity(), -1.0f);
}

TEST_F(DriverTest, HardRangeIncludesExactlyEleven) {
    struct Case {
        float distance;
        bool fires;
    };
    // The first distance sits on the limit and must still count as in range; the second is a
    // little past it, where the tank has to drive instead.
    for (Case c : {Case{11.0f, true}, Case{11.3f, false}}) {
        SCOPED_TRACE(c.distance);
        TearDown();
        SetUp();
        auto* ai = Ready<game::TankHardAI>({0, 0}, 0.0f, {0, c.distance});
        Steps(1);
        EXPECT_EQ(BulletsFired(), c.fires ? 1 : 0);
        if (!c.fires) {
            EXPECT_GT(Speed(ai), 0.5f) << "out of range it drives";
        }
    }
}

TEST_F(DriverTest, HardTurnsItsTurretEvenOutOfRange) {
    auto* ai = Ready<game::TankHardAI>({0, 0}, 0.0f, {20, 0});
    GameObject* turret = ai->gameObject()->Find("Turret");
    Steps(5);
    EXPECT_NE(turret->transform.GetRotation(), ai->transform().GetRotation());
}

TEST_F(DriverTest, HardDoesNotFireWhenItsHullPointsAway) {
    // In range with a clear line, but 45 degrees off the hull: it turns instead.
    auto* ai = Ready<game::TankHardAI>({0, 0}, 0.0f, {5, 5});
    ai->Body->Shoot();
    int fired = BulletsFired();
    Steps(1);
    EXPECT_EQ(BulletsFired(), fired);
    EXPECT_LT(Rb(ai)->angularVelocity(), -1.0f);
}

TEST_F(DriverTest, NoTargetNoCommands) {
    auto* ai = SpawnTank<game::TankHardAI>(1, {0, 0});
    // Twenty steps without an enemy in the world: the driver has to cope with an empty target on
    // each of them.
    Steps(20);
    EXPECT_FALSE(ai->HasTarget());
    EXPECT_LT(Speed(ai), 1e-3f);
    EXPECT_EQ(BulletsFired(), 0);
}

#include "game/control/driver_registry.h"

// The three units share one world, as the type name is all that is read from their drivers. The
// null check is an ASSERT because the next line dereferences the driver.
TEST(TankDriverRegistry, EachDifficultyGetsItsOwnComputerTank) {
    engine::Engine world;
    struct Case {
        game::UnitControlType type;
        const char* name;
    };
    const Case cases[] = {{game::UnitControlType::Easy, "TankEasyAI"},
                          {game::UnitControlType::Medium, "TankMediumAI"},
                          {game::UnitControlType::Hard, "TankHardAI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* unit = world.CreateObject("unit");
        game::ControlType* driver =
            game::DriverRegistry::Attach(game::GameType::Tanks, c.type, c.name, *unit);
        ASSERT_NE(driver, nullptr);
        // This compares the characters of the two names, not their addresses.
        EXPECT_STREQ(driver->TypeName(), c.name);
    }
}
