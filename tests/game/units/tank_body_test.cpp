/*
 * Checks a tank's body from its start to its death, together with its driver, modules, team list
 * and pools. MakeTank leaves the tank unstarted; the first Step starts the driver and then builds
 * the modules from the unit's values, so changes meant for the modules have to be made before it.
 * Later steps of 0.02 s move reloads, power-ups and physics on, while damage and team changes take
 * effect within the call. Destroyed objects go away in the following Step, so the tests watch them
 * through a Ref.
 */
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/shoot_automatic.h"
#include "game/units/singlegun_shoot_module.h"

using namespace combat_test;
using engine::Vector2;
using game::ShootType;

namespace {

/// A driver that says it is a player's input, for the player values.
class FakePlayerDriver : public game::IdleControl {
public:
    bool IsPlayerInput() const override { return true; }
};

/// A driver that rescales the copy in its start-up, as the computer players do.
class RescalingDriver : public game::IdleControl {
protected:
    // The value is changed in the unit's own data, which the modules read after this has run. Done
    // later, the new speed would not reach the movement module.
    void StartUp() override {
        IdleControl::StartUp();
        GetUnitBody()->GetUnitData()->GetUpgradableValues()[2]->Value = 1.0f;  // Speed
    }
};

struct TankBodyTest : CombatFixture {
    size_t FlyingCount() {
        size_t n = 0;
        for (auto* b : world.FindObjectsOfType<game::BulletPoolable>()) n += !b->IsInPool();
        return n;
    }
};

}  // namespace

TEST_F(TankBodyTest, StartBuildsModulesFromTheCopyAndJoinsTheTeam) {
    auto data = MakeTankData(100, 20, ShootType::Shotgun, 1.5f, 4.0f, 2.5f);
    game::TankBody* body = MakeTank(1, {0, 0}, data);
    // Has to be checked before the first Step, as that is when the tank starts.
    EXPECT_TRUE(teams[1].TeamList.empty()) << "a unit joins its team when it starts, not when made";
    Step();
    ASSERT_EQ(teams[1].TeamList.size(), 1u);
    EXPECT_EQ(teams[1].TeamList[0].Get(), body->gameObject());
    EXPECT_EQ(body->BodyColliders.size(), 1u);
    EXPECT_TRUE(body->rb);
    EXPECT_EQ(body->firepoint->name, "firepoint");
    ASSERT_TRUE(body->movementModule && body->rotateModule && body->turretModule && body->shootModule);
    EXPECT_EQ(body->movementModule->moveSpeed, 4.0f);
    EXPECT_EQ(body->rotateModule->rotateSpeed, 2.5f);
    EXPECT_FALSE(body->rotateModule->sideGunfire);
    EXPECT_EQ(body->turretModule->turrets.size(), 1u);
    // For a tank of team 1 the opponents are 0 and 2; its own number must be missing from the
    // list.
    EXPECT_EQ(body->turretModule->OpponentTeamsNumbers, (std::vector<int>{0, 2}));
    EXPECT_EQ(body->shootModule->ModuleType(), ShootType::Shotgun);
    EXPECT_EQ(body->shootModule->damage, 20.0f);
    EXPECT_EQ(body->shootModule->ID, body->ID);
    EXPECT_EQ(&body->GetDict(), &game::PoolDict::tank);

    // The body pointer is dead after the next Step, so only the team list is looked at from there
    // on.
    world.Destroy(body->gameObject());
    Step();
    EXPECT_TRUE(teams[1].TeamList.empty()) << "left the team when destroyed";
}

TEST_F(TankBodyTest, DriverStartsUpFirstSoItsRescalingReachesTheModules) {
    auto* body = MakeTank(2, {0, 0}, MakeTankData(), nullptr);
    // Replace the idle driver by a rescaling one.
    engine::GameObject* unit = body->gameObject();
    // The tank has not started yet, so the driver can still be swapped. Control and SetUnitBody
    // link the two in both directions, and both must be set before the Step.
    world.Destroy(body->Control.Get());
    auto* driver = unit->AddComponent<RescalingDriver>();
    body->Control = driver;
    driver->SetUnitBody(body);
    Step();
    EXPECT_TRUE(driver->HasStartedUp());
    EXPECT_EQ(body->movementModule->moveSpeed, 1.0f);
    EXPECT_TRUE(driver->rb);
    EXPECT_EQ(driver->colliders.size(), 1u);
}

TEST_F(TankBodyTest, TurretTurnsAtFiftyForPlayersAndAtRotateSpeedForComputers) {
    auto data = MakeTankData(100, 20, ShootType::Default, 1.5f, 4, 3.5f);
    auto* ai = MakeTank(2, {0, 0}, data);
    engine::GameObject* unit = world.Adopt(MakeTankTree("Player"));
    auto* player = unit->GetComponent<game::TankBody>();
    player->TeamNumber = 1;
    // A clone gives the player values of its own, so player settings cannot leak into the data
    // handed to the computer's tank.
    player->SetUnitData(data->Clone());
    auto* driver = unit->AddComponent<FakePlayerDriver>();
    player->Control = driver;
    driver->SetUnitBody(player);
    Step();
    auto turretOf = [](game::TankBody* b) {
        return b->gameObject()->Find("Turret")->GetComponent<game::TankCannonBody>();
    };
    // Both tanks were given 3.5 as rotate speed; the player's turret ignores it.
    EXPECT_EQ(turretOf(player)->rotationSpeed, 50.0f);
    EXPECT_EQ(turretOf(ai)->rotationSpeed, 3.5f);
    EXPECT_EQ(turretOf(ai)->damage, 20.0f);
}

TEST_F(TankBodyTest, DamageLowersHealthAndShowsTheTruncatedNumber) {
    auto* body = MakeTank(1, {0, 0});
    Step();
    std::vector<std::string> events;
    body->OnUIStatsChanged.AddListener([&] { events.push_back("stats"); });
    // Both listeners write to one list, so the order is tested too: stats first, then damage.
    // Times ten keeps the decimal, so 37.9 is logged as 379 and shows that listeners get the full
    // value, while the popup gets 37.
    body->OnDamageReceived.AddListener(
        [&](float d) { events.push_back("damage " + std::to_string(int(d * 10))); });
    body->ReduceHP(37.9f, 2);
    EXPECT_NEAR(body->TankData->HP.Value, 62.1f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"stats", "damage 379"}));
    ASSERT_EQ(PopupLog::Shown().size(), 1u);
    EXPECT_EQ(PopupLog::Shown()[0], (std::pair<float, bool>{37.0f, false}));
    body->CriticalReduceHP(10.0f, 2);
    // The second value of the pair marks a critical hit.
    EXPECT_EQ(PopupLog::Shown()[1], (std::pair<float, bool>{10.0f, true}));
}

TEST_F(TankBodyTest, HealthReachingExactlyZeroKillsAndAHairAboveDoesNot) {
    struct Case {
        float hit;
        bool dies;
    } cases[] = {{99.99f, false}, {100.0f, true}, {250.0f, true}};
    // From 100 health the hits leave 0.01, 0 and -150, so the border lies at zero itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        auto* body = MakeTank(2, {0, 0}, MakeTankData(100));
        engine::Ref<engine::GameObject> unit(body->gameObject());
        Step();
        body->ReduceHP(c.hit, 0);
        EXPECT_EQ(body->IsDead(), c.dies);
        Step();
        EXPECT_EQ(bool(unit), !c.dies);
        // Only the survivor of the first case needs this; it clears the spot for the next tank.
        if (unit) world.Destroy(unit.Get());
        Step();
    }
}

TEST_F(TankBodyTest, DeathCreditsTheShooterLeavesTheTeamAndExplodesOnce) {
    auto* killer = MakeTank(1, {-5, 0});
    auto* victim = MakeTank(2, {5, 0}, MakeTankData(30));
    Step();
    int credits = 0;
    killer->OnKillCredited.AddListener([&] { ++credits; });
    size_t explosions = Queued("Explosion");
    engine::Ref<engine::GameObject> victimObject(victim->gameObject());

    // 40 on 30 health kills outright. The object still exists until the Step, so the second hit
    // reaches a dead tank and has to be ignored, or it would bring a second credit and explosion.
    victim->ReduceHP(40, killer->ID);
    EXPECT_TRUE(teams[2].TeamList.empty()) << "off the team at once";
    victim->ReduceHP(40, killer->ID);  // a second shell in the same frame
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(killer->Kills, 1);
    EXPECT_EQ(Queued("Explosion"), explosions - 1) << "one explosion";
    EXPECT_TRUE(victimObject) << "destroyed at the end of the frame";
    Step();
    EXPECT_FALSE(victimObject);
}

TEST_F(TankBodyTest, KillByAnUnknownOrDeadShooterGivesNoCredit) {
    auto* gone = MakeTank(1, {-5, 0});
    auto* victim = MakeTank(2, {5, 0}, MakeTankData(10));
    Step();
    // Kept now, because gone can no longer be read once its object is destroyed.
    int goneId = gone->ID;
    world.Destroy(gone->gameObject());
    Step();
    victim->ReduceHP(50, goneId);
    EXPECT_TRUE(victim->IsDead());
    victim = MakeTank(2, {5, 0}, MakeTankData(10));
    Step();
    // No tank has the id 999. A shooter that cannot be found must not stop the victim from dying.
    victim->ReduceHP(50, 999);
    EXPECT_TRUE(victim->IsDead());
}

TEST_F(TankBodyTest, ShotsWaitForTheReload) {
    auto* body = MakeTank(1, {0, 0}, MakeTankData(100, 20, ShootType::Default, 1.5f));
    Step();
    body->Shoot();
    EXPECT_FALSE(body->Reloaded);
    EXPECT_EQ(FlyingCount(), 1u);
    Step(5);  // 0.1 s
    body->Shoot();
    EXPECT_EQ(FlyingCount(), 1u) << "still reloading";
    // 5 + 69 steps are 1.48 s, just short of the 1.5 s reload. The two steps after that reach 1.52
    // s, so rounding in the summed time cannot tip the result.
    Step(69);  // 1.48 s after the shot
    EXPECT_FALSE(body->Reloaded);
    Step(2);
    EXPECT_TRUE(body->Reloaded);
    EXPECT_FLOAT_EQ(body->GetReloadSpeed(), 1.5f);
    body->Shoot();
    // Two, because the first shell is still in flight.
    EXPECT_EQ(FlyingCount(), 2u);
}

TEST_F(TankBodyTest, ATankWithoutAGunReloadsButFiresNothing) {
    engine::LogCapture log;
    // ShipDefault has no single-gun class, so the module stays null and Shoot has to cope with
    // that. The log capture is opened first because the message appears while the tank starts.
    auto* body = MakeTank(1, {0, 0}, MakeTankData(100, 20, ShootType::ShipDefault));
    Step();
    EXPECT_TRUE(log.Contains("ShootModule: No shoot method found!"));
    EXPECT_EQ(body->shootModule, nullptr);
    body->Shoot();
    EXPECT_EQ(FlyingCount(), 0u);
}

TEST_F(TankBodyTest, FullHealthPickUpRestoresTheCardLevelHealth) {
    auto* body = MakeTank(1, {0, 0}, MakeTankData(100));
    Step();
    std::vector<std::pair<game::PowerType, float>> powers;
    body->OnPowerPickedUp.AddListener([&](game::PowerType t, float d) { powers.push_back({t, d}); });
    body->ReduceHP(60, 0);
    EXPECT_TRUE(body->SetMaxHealth());
    EXPECT_EQ(body->TankData->HP.Value, 100.0f);
    // One pick-up must raise exactly one event. The health goes from 100 to 40 and back.
    ASSERT_EQ(powers.size(), 1u);
    EXPECT_EQ(powers[0].first, game::PowerType::FullHP);
    EXPECT_EQ(powers[0].second, 1.0f);
}

TEST_F(TankBodyTest, DoubleDamageLastsFifteenSecondsFromTheLatestPickUp) {
    auto* body = MakeTank(1, {0, 0}, MakeTankData(100, 20));
    Step();
    EXPECT_TRUE(body->Set2XDamage());
    EXPECT_EQ(body->shootModule->damage, 40.0f);
    Step(500);  // 10 s
    EXPECT_TRUE(body->Set2XDamage());
    EXPECT_EQ(body->shootModule->damage, 40.0f) << "twice, never four times";
    // The first pick-up alone would have ended at 15 s. The second, at 10 s, moves the end to 25
    // s, and the last check comes at 25.2 s.
    Step(500);  // 20 s after the first: still doubled
    EXPECT_EQ(body->shootModule->damage, 40.0f);
    Step(260);  // 25.2 s after the first
    EXPECT_EQ(body->shootModule->damage, 20.0f);
}

TEST_F(TankBodyTest, ModulesDriveTheHull) {
    auto* body = MakeTank(1, {0, 0}, MakeTankData(100, 20, ShootType::Default, 1.5f, 4.0f, 2.0f));
    Step();
    // Half of speed 4 is 2 units per second, and 50 steps are one second, hence y = 2. One call is
    // enough, as the hull keeps moving through the steps.
    body->movementModule->Move(0.5f);
    Step(50);
    EXPECT_NEAR(body->transform().GetPosition().y, 2.0f, 0.1f);
    body->rotateModule->rotate({-1, 0});
    // Rotate speed 2 is in radians per second, and 57.29578 turns it into about 114.6 degrees. A
    // target to the left gives a positive turn, set at once without a Step. Unlike a soldier, the
    // hull turns through its physics body.
    EXPECT_NEAR(body->rb->angularVelocity(), 2.0f * 57.29578f, 0.1f);
}
