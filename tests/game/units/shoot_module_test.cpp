/*
 * Fires shoot modules on their own, with no tank or soldier around them, and judges them by what
 * leaves the pools of the fixture's world. A test builds a module through Type2Class, gives it
 * fire point, owner, damage, team and colliders with Setup, calls Shoot and counts the projectiles
 * and sounds that are out of their pool. Bursts go on in later frames, so the tests call Step to
 * let time pass, at 0.02 s a step. Projectiles put back with ReturnToPool stop counting, which
 * keeps one shot apart from the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat_fixture.h"
#include "engine/core/log.h"
#include "game/units/multigun_shoot_module.h"
#include "game/units/shoot_automatic.h"
#include "game/units/shoot_ship_default.h"
#include "game/units/shoot_splash.h"
#include "game/units/singlegun_shoot_module.h"

using namespace combat_test;
using engine::Vector2;
using game::ShootType;

namespace {

struct ShootTest : CombatFixture {
    engine::GameObject* firepoint = nullptr;
    std::vector<engine::GameObject*> spawned;
    std::vector<std::string> spawnedNames;

    // The base SetUp goes first, before the world is used. The 30 degree turn makes a projectile
    // that ignores the fire point's rotation stand out from one that follows it.
    void SetUp() override {
        CombatFixture::SetUp();
        firepoint = world.CreateObject("firepoint");
        firepoint->transform.SetPosition({0, 0});
        firepoint->transform.SetRotation(30.0f);
    }
    /// The projectiles of every bullet pool now out on the field.
    std::vector<game::BulletPoolable*> Flying() {
        std::vector<game::BulletPoolable*> out;
        for (auto* b : world.FindObjectsOfType<game::BulletPoolable>())
            if (!b->IsInPool()) out.push_back(b);
        return out;
    }
    size_t SoundsOut() {
        size_t n = 0;
        for (auto* s : world.FindObjectsOfType<game::SoundPoolable>())
            if (!s->IsInPool()) ++n;
        return n;
    }
    // Gives null when Type2Class has no class for the type. The fixed 5 and 1 are the owner id and
    // team that the projectiles must carry.
    std::unique_ptr<game::SinglegunShootModule> Gun(ShootType type, float damage = 20) {
        auto gun = game::SinglegunShootModule::Type2Class(type);
        if (gun) gun->Setup(firepoint, 5, damage, 1, nullptr);
        return gun;
    }
};

}  // namespace

TEST_F(ShootTest, ChooserBuildsTheClassOfEachType) {
    struct Case {
        ShootType type;
        const char* pool;
        size_t projectiles;
    } cases[] = {{ShootType::Default, "Bullet", 1},
                 {ShootType::HighExplosive, "BulletExplosive", 1},
                 {ShootType::Sniper, "BulletSniper", 1},
                 {ShootType::Shotgun, "BulletShotgun", 7},
                 {ShootType::Automatic, "BulletAutomatic", 1},
                 {ShootType::MachineGun, "BulletAutomatic", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        auto gun = Gun(c.type);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->ModuleType(), c.type);
        size_t before = Queued(c.pool);
        gun->Shoot();
        auto flying = Flying();
        EXPECT_EQ(flying.size(), c.projectiles) << "at once";
        for (auto* b : flying) {
            EXPECT_EQ(b->poolTag, c.pool);
            EXPECT_EQ(b->ownerID, 5);
            EXPECT_EQ(b->TeamNumber, 1);
            b->ReturnToPool();
        }
        // Copies made for a shot stay in the pool afterwards: a queue of 4 asked for 7 pellets
        // would end at 7, while a queue of 10 would be back at 10.
        EXPECT_EQ(Queued(c.pool), std::max(before, c.projectiles));
        EXPECT_EQ(SoundsOut(), 1u) << "one firing sound per shot";
        // 60 steps are 1.2 s, longer than the 0.84 s of the longest burst, so the next case starts
        // with no shells or sounds left over from this one.
        Step(60);  // bursts end, sounds go back
        for (auto* b : Flying()) b->ReturnToPool();
    }
}

TEST_F(ShootTest, ChooserHasNoSingleGunForShips) {
    engine::LogCapture log;
    EXPECT_EQ(game::SinglegunShootModule::Type2Class(ShootType::ShipDefault), nullptr);
    EXPECT_TRUE(log.Contains("ShootModule: No shoot method found!"));
    auto ship = game::MultigunShootModule::Type2Class(game::MultigunShootType::ShipDefault);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->ModuleType(), game::MultigunShootType::ShipDefault);
}

TEST_F(ShootTest, ShotgunSpreadsSevenFullDamagePellets) {
    auto gun = Gun(ShootType::Shotgun, 20);
    // Spread and damage vary from pellet to pellet, so 20 shots give 140 samples to hold against
    // the limits.
    for (int shot = 0; shot < 20; ++shot) {
        gun->Shoot();
        auto pellets = Flying();
        ASSERT_EQ(pellets.size(), 7u);
        for (auto* p : pellets) {
            // DeltaAngle gives the signed turn from the fire point's 30 degrees, so the allowed
            // -15 to 14 means pellet rotations from 16 to 44.
            float off = engine::Mathf::DeltaAngle(30.0f, p->transform().GetRotation());
            EXPECT_GE(off, -15.0f - 1e-3f);
            EXPECT_LE(off, 14.0f + 1e-3f);
            EXPECT_NEAR(off, std::round(off), 1e-3f) << "whole degrees";
            EXPECT_GE(p->damage, 18.0f - 1e-3f) << "full damage each, varied ±10 %";
            EXPECT_LE(p->damage, 22.0f + 1e-3f);
            p->ReturnToPool();
        }
    }
}

TEST_F(ShootTest, MachineGunFiresEightOverPointEightFourSecondsWithOneSound) {
    // Silent clips: a sound entry is back by the next frame, so a second sound would show.
    game::ShootModule::SoundSource = [](const std::string&) { return std::shared_ptr<engine::AudioClip>(); };
    auto gun = Gun(ShootType::MachineGun);
    size_t made = pool->CreatedCount();
    gun->Shoot();
    EXPECT_EQ(SoundsOut(), 1u);
    std::vector<int> counts;
    std::vector<engine::Ref<game::BulletPoolable>> seen;
    for (int frame = 0; frame < 60; ++frame) {
        for (auto* b : Flying()) {
            if (std::find(seen.begin(), seen.end(), b) == seen.end()) seen.emplace_back(b);
        }
        // Taken before the Step, so counts[n] is the state n x 0.02 s after the shot. The eighth
        // shell is due at 7 x 0.12 = 0.84 s, which is frame 42; frames 40 and 44 leave two frames
        // of slack on either side.
        counts.push_back(int(seen.size()));
        if (frame > 0) {
            EXPECT_EQ(SoundsOut(), 0u) << "no sound after the first, frame " << frame;
        }
        Step();
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(counts[0], 1);
    EXPECT_LT(counts[40], 8) << "not all out before 0.84 s";
    EXPECT_EQ(counts[44], 8) << "the last one 0.84 s after the first";
    // The count of shells still to fire must be back at 8 once the burst is over, or the next
    // Shoot would give a shorter burst.
    EXPECT_EQ(static_cast<game::ShootAutomatic*>(gun.get())->unshootQueue, 8) << "ready for the next burst";
    EXPECT_LE(pool->CreatedCount(), made + 4) << "only the burst beyond the pool's count adds copies";
}

TEST_F(ShootTest, AutomaticBurstFollowsTheTurningFirePoint) {
    auto gun = Gun(ShootType::Automatic);
    gun->Shoot();
    std::vector<engine::Ref<game::BulletPoolable>> seen;
    std::vector<float> rotations;
    for (int frame = 0; frame < 40; ++frame) {
        for (auto* b : Flying())
            if (std::find(seen.begin(), seen.end(), b) == seen.end()) {
                seen.emplace_back(b);
                rotations.push_back(b->transform().GetRotation());
            }
        // The fire point turns 2 degrees a frame after the shells of that frame are recorded. The
        // first shell therefore has exactly 30, and the second, about 10 frames later, has roughly
        // 50.
        firepoint->transform.SetRotation(30.0f + float(frame + 1) * 2.0f);
        Step();
    }
    ASSERT_EQ(rotations.size(), 4u) << "4 shells 0.2 s apart";
    EXPECT_NEAR(rotations[0], 30.0f, 1e-3f);
    EXPECT_GT(rotations[3], rotations[2]);
    EXPECT_GT(rotations[2], rotations[1]);
}

TEST_F(ShootTest, BurstEndsWhenTheFirePointIsGone) {
    auto gun = Gun(ShootType::MachineGun);
    gun->Shoot();
    // The third shot would come at 0.24 s, so it finds no fire point. The module itself is still
    // alive here.
    Step(9);  // 0.18 s: the shots at 0 and 0.12 s are out
    world.Destroy(firepoint);
    Step(60);
    EXPECT_EQ(Flying().size(), 2u);
}

TEST_F(ShootTest, BurstStepsAfterTheModuleIsGoneDoNothing) {
    {
        // The gun dies with this scope while its fire point stays, so the burst steps still
        // waiting must notice that their module is gone.
        auto gun = Gun(ShootType::Automatic);
        gun->Shoot();
    }
    Step(50);
    EXPECT_EQ(Flying().size(), 1u) << "only the first shell of the burst";
}

TEST_F(ShootTest, ShipBroadsideFiresFromEveryFirePoint) {
    std::vector<engine::GameObject*> points;
    for (int i = 0; i < 4; ++i) {
        auto* p = world.CreateObject("firepoint");
        p->transform.SetPosition({float(i) * 2.0f, 0.0f});
        p->transform.SetRotation(-90.0f);
        points.push_back(p);
    }
    auto ship = game::MultigunShootModule::Type2Class(game::MultigunShootType::ShipDefault);
    ship->Setup(points, 3, 12, 2, nullptr);
    auto* def = static_cast<game::ShootShipDefault*>(ship.get());
    EXPECT_EQ(def->defaultFirepoint.Get(), points[0]);
    ship->Shoot();
    auto balls = Flying();
    EXPECT_EQ(balls.size(), 4u);
    // A broadside plays one sound for each of its four fire points, unlike a burst from a single
    // gun, which plays one in all.
    EXPECT_EQ(SoundsOut(), 4u);
    for (auto* b : balls) EXPECT_EQ(b->poolTag, "Bullet");
}

TEST_F(ShootTest, MissingPoolEntryLosesTheShotQuietly) {
    // Erased before the shot, so the lookup by name finds nothing. The firing sound does not
    // depend on a projectile having come out.
    pool->AllPools.erase("BulletSniper");
    auto gun = Gun(ShootType::Sniper);
    gun->Shoot();
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(SoundsOut(), 1u);
}

TEST_F(ShootTest, SetupKeepsTheStoredFirePointAndCollidersWhenNoneGiven) {
    auto gun = Gun(ShootType::Default);
    std::vector<engine::Ref<engine::Collider2D>> cols = {
        world.CreateObject("c")->AddComponent<engine::BoxCollider2D>()};
    // Null for the fire point means keep the old one, and the same goes for the colliders in the
    // next call. Id and damage are overwritten each time.
    gun->Setup(nullptr, 9, 30, 2, &cols);
    EXPECT_EQ(gun->firepoint.Get(), firepoint);
    EXPECT_EQ(gun->colliders.size(), 1u);
    gun->Setup(nullptr, 9, 30, 2, nullptr);
    EXPECT_EQ(gun->colliders.size(), 1u);
    EXPECT_EQ(gun->ID, 9);
    EXPECT_EQ(gun->damage, 30);
    EXPECT_EQ(gun->Dictionary().BulletSniper, "BulletSniper");
}
