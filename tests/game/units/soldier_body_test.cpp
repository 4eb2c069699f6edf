/*
 * Takes soldiers built by the soldier fixture through start, turning, firing, damage, death and
 * pick-ups. MakeSoldier only assembles the unit and its data; the modules come into being when the
 * soldier starts, so tests that use them call Step once first. After that they call the body or
 * its modules directly and read the result from the unit's values, the pools and the team lists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "game/control/abstract_rotator.h"
#include "game/control/move_module.h"
#include "game/control/transform_rotate_module.h"
#include "game/units/pool_dict.h"
#include "game/units/singlegun_shoot_module.h"
#include "soldier_fixture.h"

using namespace combat_test;
using engine::Vector2;
using game::ShootType;

namespace {

/// A driver that says it is a player's input, for the player values.
class FakeSoldierPlayer : public game::IdleControl {
public:
    // The answer decides which turn speed the soldier gets, so the driver has to be linked before
    // the first Step.
    bool IsPlayerInput() const override { return true; }
};

struct SoldierBodyTest : SoldierFixture {};

}  // namespace

TEST_F(SoldierBodyTest, StartBuildsTheSoldiersModulesFromItsCopy) {
    auto* body = MakeSoldier(1, {0, 0}, MakeSoldierData(60, 12, ShootType::Sniper, 2.0f, 2.5f, 5.0f));
    Step();
    ASSERT_EQ(teams[1].TeamList.size(), 1u);
    // An assert and not an expect, because the lines below go through these pointers.
    ASSERT_TRUE(body->movementModule && body->rotateModule && body->shootModule);
    EXPECT_NE(dynamic_cast<game::MoveModule*>(body->movementModule.get()), nullptr);
    EXPECT_NE(dynamic_cast<game::TransformRotateModule*>(body->rotateModule.get()), nullptr);
    EXPECT_EQ(body->movementModule->moveSpeed, 2.5f);
    EXPECT_EQ(body->rotateModule->rotateSpeed, 5.0f);
    EXPECT_FALSE(body->rotateModule->sideGunfire);
    EXPECT_EQ(body->shootModule->ModuleType(), ShootType::Sniper);
    EXPECT_EQ(body->shootModule->damage, 12.0f);
    EXPECT_EQ(body->shootModule->firepoint.Get(), body->firepoint.Get());
    EXPECT_EQ(body->firepoint->name, "firepoint");
    // Compares addresses: the body must hand out the shared soldier dictionary itself, not an
    // equal copy.
    EXPECT_EQ(&body->GetDict(), &game::PoolDict::soldier);
}

TEST_F(SoldierBodyTest, PlayersTurnAtTwentyAndComputersAtTheirRotateSpeed) {
    auto* computer = MakeSoldier(2, {3, 0}, MakeSoldierData(60, 10, ShootType::Default, 1, 2, 4.5f));
    // Made without a driver so that no idle one is added before the player's. Both soldiers get
    // 4.5 as rotate speed, so the driver alone makes the difference.
    auto* player = MakeSoldier(1, {0, 0}, MakeSoldierData(60, 10, ShootType::Default, 1, 2, 4.5f), false);
    auto* driver = player->gameObject()->AddComponent<FakeSoldierPlayer>();
    player->Control = driver;
    driver->SetUnitBody(player);
    Step();
    EXPECT_EQ(player->rotateModule->rotateSpeed, 20.0f);
    // The 20 is also written to the unit's own values, not just to the module.
    EXPECT_EQ(player->_unit->RotateSpeed.Value, 20.0f);
    EXPECT_EQ(computer->rotateModule->rotateSpeed, 4.5f);
}

TEST_F(SoldierBodyTest, TheWholeSoldierTurnsToItsAimByItsNodeNotByTorque) {
    auto* body = MakeSoldier(1, {0, 0}, MakeSoldierData(60, 10, ShootType::Default, 1, 2, 10.0f));
    Step();
    // Factor 10 x 0.02 = 0.2 of the remaining turn per step, towards +x (rotation -90).
    body->rotateModule->RotateTowards(1.0f, 0.0f, 0.0f);
    // Read without a Step in between, as the call turns the transform at once. A fifth of the 90
    // degrees is 18, so about -18 is expected here.
    float first = body->transform().GetRotation();
    EXPECT_LT(first, -5.0f);
    EXPECT_GT(first, -30.0f) << "eased, not snapped";
    for (int i = 0; i < 60; ++i) {
        body->rotateModule->RotateTowards(1.0f, 0.0f, 0.0f);
        Step();
    }
    // Each call leaves 0.8 of the remaining turn, so after 61 calls far less than the half degree
    // of tolerance is left. A zero angular velocity shows that the physics body took no part.
    EXPECT_NEAR(body->transform().GetRotation(), -90.0f, 0.5f);
    EXPECT_EQ(body->rb->angularVelocity(), 0.0f);
    // The gun turns with it: its fire point now lies to the soldier's right.
    EXPECT_GT(body->firepoint->transform.GetPosition().x, 0.5f);
    EXPECT_NEAR(body->firepoint->transform.GetPosition().y, 0.0f, 0.05f);
}

TEST_F(SoldierBodyTest, EachWeaponFiresItsPatternThroughTheSoldier) {
    struct Case {
        ShootType type;
        const char* pool;
        size_t atOnce;   // projectiles right after the shot
        size_t overall;  // projectiles one second later
    } cases[] = {
        {ShootType::Default, "Bullet", 1, 1},
        {ShootType::Shotgun, "BulletShotgun", 7, 7},
        {ShootType::HighExplosive, "BulletExplosive", 1, 1},
        {ShootType::Automatic, "BulletAutomatic", 1, 4},
        {ShootType::Sniper, "BulletSniper", 1, 1},
        {ShootType::MachineGun, "BulletAutomatic", 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        // Each soldier on a range of its own, firing along +y.
        auto* body = MakeSoldier(1, {20.0f * float(nextId), 0}, MakeSoldierData(60, 10, c.type, 5.0f));
        Step();
        body->Shoot();
        EXPECT_EQ(Flying(c.pool, body->ID), c.atOnce);
        size_t most = 0;
        for (int i = 0; i < 50; ++i) {
            Step();
            // The highest count is kept because projectiles may go back to the pool within the
            // second. Filtering by id matters as well: Automatic and MachineGun draw from the same
            // pool.
            most = std::max(most, Flying(c.pool, body->ID));
        }
        EXPECT_EQ(std::max(most, c.atOnce), c.overall);
        // The projectiles carry the soldier's identity, team and damage.
        for (auto* b : world.FindObjectsOfType<game::BulletPoolable>()) {
            if (b->IsInPool() || b->poolTag != c.pool || b->ownerID != body->ID) continue;
            EXPECT_EQ(b->TeamNumber, 1);
            EXPECT_GE(b->damage, 9.0f - 1e-3f);
            EXPECT_LE(b->damage, 11.0f + 1e-3f);
        }
        // One second has passed of a reload of 5 s.
        EXPECT_FALSE(body->Reloaded) << "waits its ReloadSpeed";
    }
}

TEST_F(SoldierBodyTest, ASniperFiresOneShotThenWaitsItsReload) {
    auto* body = MakeSoldier(1, {0, 0}, MakeSoldierData(60, 40, ShootType::Sniper, 2.4f));
    Step();
    body->Shoot();
    EXPECT_EQ(Flying("BulletSniper"), 1u);
    Step(10);
    body->Shoot();
    EXPECT_EQ(Flying("BulletSniper"), 1u) << "reloading";
    // With the 10 steps before, this makes 120 x 0.02 = 2.4 s, exactly the reload time.
    Step(110);  // 2.4 s after the shot
    EXPECT_TRUE(body->Reloaded);
    EXPECT_FLOAT_EQ(body->GetReloadSpeed(), 2.4f);
}

TEST_F(SoldierBodyTest, ShouldersTakeTheColourAndTheGunIsLeftAlone) {
    auto* body = MakeSoldier(1, {0, 0});
    engine::Color red{1.0f, 0.4f, 0.36f, 1.0f};
    // Works without a Step, since the shoulder and gun renderers are linked when the tree is
    // built. Green tells the colours apart: 0.4 on the shoulders against 1.0 on the untouched gun.
    body->ColorShoulders(red);
    ASSERT_EQ(body->shoulders.size(), 1u);
    EXPECT_EQ(body->shoulders[0]->color.r, red.r);
    EXPECT_EQ(body->shoulders[0]->color.g, red.g);
    EXPECT_EQ(body->gun->color.g, 1.0f);
}

TEST_F(SoldierBodyTest, DeathCreditsTheShooterExplodesOnceAndLeavesNoWreck) {
    auto* killer = MakeSoldier(1, {-5, 0});
    auto* victim = MakeSoldier(2, {5, 0}, MakeSoldierData(30));
    Step();
    size_t explosions = Queued("Explosion");
    // A Ref turns empty once its object is destroyed, while the plain victim pointer must not be
    // used after the next Step.
    engine::Ref<engine::GameObject> victimObject(victim->gameObject());
    victim->ReduceHP(20, killer->ID);
    EXPECT_FALSE(victim->IsDead());
    EXPECT_NEAR(victim->_unit->HP.Value, 10.0f, 1e-4f);
    // Takes the health from 10 to exactly 0, which already counts as dead. The critical hit that
    // follows must add neither a kill nor an explosion.
    victim->ReduceHP(10, killer->ID);
    victim->CriticalReduceHP(10, killer->ID);  // a second projectile in the same frame
    EXPECT_TRUE(victim->IsDead());
    EXPECT_EQ(killer->Kills, 1);
    EXPECT_EQ(Queued("Explosion"), explosions - 1);
    EXPECT_TRUE(teams[2].TeamList.empty());
    Step();
    EXPECT_FALSE(victimObject);
    bool scaled = false;
    for (auto* e : world.FindObjectsOfType<game::ParticlePoolable>())
        if (!e->IsInPool() && e->poolTag == "Explosion") scaled = e->transform().localScale.x == 1.5f;
    EXPECT_TRUE(scaled);
}

TEST_F(SoldierBodyTest, PickUpsWorkAsForTanks) {
    auto* body = MakeSoldier(1, {0, 0}, MakeSoldierData(60, 10));
    Step();
    body->ReduceHP(35, 0);
    EXPECT_TRUE(body->SetMaxHealth());
    EXPECT_EQ(body->_unit->HP.Value, 60.0f);
    EXPECT_TRUE(body->Set2XDamage());
    EXPECT_EQ(body->shootModule->damage, 20.0f);
    // 751 x 0.02 = 15.02 s, one step beyond the time the doubled damage lasts.
    Step(751);  // just over 15 s
    EXPECT_EQ(body->shootModule->damage, 10.0f);
}
