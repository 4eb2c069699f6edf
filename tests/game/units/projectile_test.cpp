/*
 * Shells are taken from the shared pool, flown across a headless battlefield and judged by the
 * health they cost, the pop-ups they raise and whether they end up back in the pool. Fire launches
 * a shell directly with a chosen owner, team and damage, and stepping the world then carries it
 * into its target. Effects such as smoke and explosions are pooled too, so a queue that is one
 * shorter than before the hit means that one was shown. Tests therefore note queue lengths and the
 * shell's own values before they step.
 */
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/units/i_destroyable.h"

using namespace combat_test;
using engine::Vector2;

namespace {

/// A crate that counts how it was broken.
class Crate : public engine::Component, public game::IDestroyable {
public:
    // Each call adds an entry, so one comparison checks both who broke the crate and that it
    // happened once.
    std::vector<int> shooters;
    void ObstacleDestroy(int shooterID) override { shooters.push_back(shooterID); }
};

struct ProjectileTest : CombatFixture {
    game::BulletPoolable* Fire(const char* name, Vector2 from, float rotation, int owner, float damage,
                               int team) {
        // The pool keeps the shell, so the pointer can still be asked whether it is in the pool
        // after the flight. If the pool hands out nothing, the result is null.
        engine::GameObject* o = pool->SpawnBullet(from, rotation, owner, damage, team, name);
        return o ? o->GetComponent<game::BulletPoolable>() : nullptr;
    }
    float Health(game::TankBody* b) { return b->TankData->HP.Value; }
};

}  // namespace

TEST_F(ProjectileTest, DamageVariesTenPercentAndOneInNineIsCritical) {
    int crits = 0, n = 900;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < n; ++i) {
        auto* b = Fire("Bullet", {0, 0}, 0, 1, 20, 1);
        lo = std::min(lo, b->damage);
        hi = std::max(hi, b->damage);
        crits += b->isCrit;
        // Each shell goes back before the next is taken and the world is never stepped, so the 900
        // draws neither drain the pool nor hit anything.
        b->ReturnToPool();
    }
    EXPECT_GE(lo, 18.0f - 1e-4f);
    EXPECT_LE(hi, 22.0f + 1e-4f);
    // The two checks above keep the damage within 18 to 22. These two make sure that the spread
    // really reaches close to both ends.
    EXPECT_LT(lo, 18.5f);
    EXPECT_GT(hi, 21.5f);
    // About 100 of the 900 should be critical. The standard deviation is about 9.4, so a margin of
    // 35 makes a chance failure rare.
    EXPECT_NEAR(crits, n / 9, 35);
}

TEST_F(ProjectileTest, FliesAlongItsFacingAtItsSpeed) {
    auto* b = Fire("Bullet", {0, 0}, 90.0f, 1, 20, 1);  // facing -x
    EXPECT_NEAR(b->rb->velocity().x, -10.0f, 1e-3f);
    Step(10);
    // Ten steps of 0.02 s at 10 units a second make 2 units.
    EXPECT_NEAR(b->transform().GetPosition().x, -2.0f, 0.05f);
}

TEST_F(ProjectileTest, HitsAnEnemyWithTheShootersIdAndGoesBack) {
    auto* enemy = MakeTank(2, {0, 3});
    Step();
    std::vector<float> damages;
    enemy->OnDamageReceived.AddListener([&](float d) { damages.push_back(d); });
    auto* b = Fire("Bullet", {0, 0}, 0, 77, 20, 1);
    bool crit = b->isCrit;
    // The damage field holds the value before doubling, and a critical hit doubles it only when it
    // lands.
    float dealt = b->damage * (crit ? 2 : 1);
    size_t smoke = Queued("Smoke");
    // Twenty steps carry a shell up to 4 units, enough to reach a target 3 units away.
    Step(20);
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_NEAR(damages[0], dealt, 1e-3f);
    EXPECT_NEAR(Health(enemy), 100 - dealt, 1e-3f);
    EXPECT_TRUE(b->IsInPool());
    EXPECT_EQ(Queued("Smoke"), smoke - 1) << "smoke at the point of the hit";
    ASSERT_EQ(PopupLog::Shown().size(), 1u);
    EXPECT_EQ(PopupLog::Shown()[0].second, crit);
}

TEST_F(ProjectileTest, CriticalHitsDealDoubleDamageBetweenThirtySixAndFortyFour) {
    // Sixty shots at no more than 44 cost at most 2640 health, so the target outlives the loop.
    auto* enemy = MakeTank(2, {0, 3}, MakeTankData(10000));
    // A kinematic body is not pushed by the hits and stays in the line of fire for every shot.
    enemy->gameObject()->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    Step();
    int crits = 0;
    // With one critical in nine, the chance of seeing none in 60 shots is below one in a thousand.
    for (int i = 0; i < 60 && crits < 3; ++i) {
        float before = Health(enemy);
        auto* b = Fire("Bullet", {0, 0}, 0, 9, 20, 1);
        bool crit = b->isCrit;
        Step(20);
        float dealt = before - Health(enemy);
        if (crit) {
            ++crits;
            EXPECT_GE(dealt, 36.0f - 1e-3f);
            EXPECT_LE(dealt, 44.0f + 1e-3f);
            EXPECT_TRUE(PopupLog::Shown().back().second);
        } else {
            EXPECT_GE(dealt, 18.0f - 1e-3f);
            EXPECT_LE(dealt, 22.0f + 1e-3f);
        }
    }
    EXPECT_GT(crits, 0);
}

TEST_F(ProjectileTest, AlliesAndTheShooterAreNotHarmedButStopTheShot) {
    auto* ally = MakeTank(1, {0, 3});
    auto* shooter = MakeTank(1, {4, 0});
    Step();
    size_t smoke = Queued("Smoke");
    auto* b = Fire("Bullet", {0, 0}, 0, shooter->ID, 20, 1);
    Step(20);
    EXPECT_EQ(Health(ally), 100.0f);
    EXPECT_TRUE(b->IsInPool());
    EXPECT_EQ(Queued("Smoke"), smoke - 1);

    // A shell fired by team 2 whose owner id is the target's own does not harm it.
    auto* own = Fire("Bullet", {4, -3}, 0, shooter->ID, 20, 2);
    Step(20);
    EXPECT_EQ(Health(shooter), 100.0f);
    EXPECT_TRUE(own->IsInPool());
}

TEST_F(ProjectileTest, OutsidersHarmOutsiders) {
    auto* a = MakeTank(0, {0, 3});
    Step();
    // Shooter and target share team 0, yet the hit counts. The rule that spares allies does not
    // hold for outsiders.
    Fire("Bullet", {0, 0}, 0, 50, 20, 0);
    Step(20);
    EXPECT_LT(Health(a), 100.0f);
}

TEST_F(ProjectileTest, AWallEndsTheShotAndBreaksWhatIsDestroyable) {
    engine::GameObject* wall = MakeWall({0, 3}, {2, 0.5f});
    auto* crate = wall->AddComponent<Crate>();
    Step();
    auto* b = Fire("Bullet", {0, 0}, 0, 12, 20, 1);
    Step(20);
    EXPECT_TRUE(b->IsInPool());
    EXPECT_EQ(crate->shooters, (std::vector<int>{12}));
}

TEST_F(ProjectileTest, GunProjectilesIgnoreTheirShooterUntilReused) {
    auto* shooter = MakeTank(1, {0, 0});
    auto* enemy = MakeTank(2, {0, 4});
    Step();
    shooter->Shoot();  // from the barrel, through nothing of its own, into the enemy
    Step(30);
    EXPECT_LT(Health(enemy), 100.0f);
    EXPECT_EQ(Health(shooter), 100.0f);

    // The same pooled shells, now fired at the first shooter by someone else, hit it.
    for (int i = 0; i < 4; ++i) {
        // Even four critical hits of a 5-damage shell cost at most 44, so the shooter survives to
        // be measured.
        Fire("Bullet", {0, -3}, 0, enemy->ID, 5, 2);
        Step(20);
    }
    EXPECT_LT(Health(shooter), 100.0f) << "no shell kept ignoring its earlier shooter";
}

TEST_F(ProjectileTest, ExplosionFallsOffWithDistanceAndSparesNobody) {
    EXPECT_FLOAT_EQ(game::ExplosiveBullet::Falloff(0.0f, 1.5f), 1.0f);
    // The share is 1 minus the squared distance over the squared radius: 0.5625 / 2.25 is 0.25,
    // which leaves 0.75.
    EXPECT_FLOAT_EQ(game::ExplosiveBullet::Falloff(0.75f, 1.5f), 0.75f);
    EXPECT_NEAR(game::ExplosiveBullet::Falloff(1.5f, 1.5f), 0.0f, 1e-6f);

    // The shooter is 0.75 from the burst and the far tank 5, well outside the 1.5 radius. The
    // small boxes set below keep the bodies from overlapping, so the step cannot push them off
    // these distances.
    auto* shooter = MakeTank(1, {0.0f, -0.75f}, MakeTankData(1000));
    auto* enemy = MakeTank(2, {0.75f, 0.75f}, MakeTankData(1000));
    auto* far = MakeTank(2, {0.0f, 5.0f}, MakeTankData(1000));
    for (auto* t : {shooter, enemy, far})
        t->gameObject()->GetComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    engine::GameObject* crateObject = MakeWall({-0.75f, 0.0f}, {0.2f, 0.2f});
    auto* crate = crateObject->AddComponent<Crate>();
    Step();
    auto* shell =
        static_cast<game::ExplosiveBullet*>(Fire("BulletExplosive", {0, 0}, 0, shooter->ID, 100, 1));
    float damage = shell->damage;
    size_t explosions = Queued("Explosion");
    shell->Explode();
    // The second call must do nothing. Otherwise health would drop twice and the crate would
    // record two entries.
    shell->Explode();
    EXPECT_NEAR(1000 - Health(shooter), 0.75f * damage, 1e-3f) << "the shooter's own shell harms it";
    // The squared distance is 1.125, half of 2.25, so the enemy takes half the damage. No critical
    // doubling enters either sum.
    float d2 = 0.75f * 0.75f * 2;
    EXPECT_NEAR(1000 - Health(enemy), std::fabs(1 - d2 / 2.25f) * damage, 1e-3f);
    EXPECT_EQ(Health(far), 1000.0f);
    EXPECT_EQ(crate->shooters, (std::vector<int>{0})) << "a burst breaks with shooter id 0, once";
    EXPECT_EQ(Queued("Explosion"), explosions - 1);
    EXPECT_TRUE(shell->IsInPool()) << "back in the pool, not destroyed";
    Step();
    EXPECT_GT(enemy->rb->velocity().Magnitude(), 0.0f) << "pushed away";
}

TEST_F(ProjectileTest, ExplosiveShellBurstsAtItsFirstContact) {
    auto* target = MakeTank(2, {0, 3.0f}, MakeTankData(1000));
    Step();
    auto* shell = Fire("BulletExplosive", {0, 0}, 0, 40, 100, 1);
    Step(40);
    EXPECT_TRUE(shell->IsInPool());
    EXPECT_LT(Health(target), 1000.0f);
    // Reused, it bursts again.
    auto* again = Fire("BulletExplosive", {0, 0}, 0, 40, 100, 1);
    // A shell handed out after a burst must not still be marked as exploding.
    EXPECT_FALSE(static_cast<game::ExplosiveBullet*>(again)->IsExplodingNow);
}

TEST_F(ProjectileTest, ExplosiveShellThatTouchesNothingGoesBackWhole) {
    auto* shell = Fire("BulletExplosive", {0, 0}, 0, 1, 50, 1);
    size_t explosions = Queued("Explosion");
    // After 2.2 s without a contact the shell has gone back by itself, and the unchanged explosion
    // queue shows that it did not burst on the way.
    Step(110);
    EXPECT_TRUE(shell->IsInPool());
    EXPECT_FALSE(static_cast<game::ExplosiveBullet*>(shell)->IsExplodingNow);
    EXPECT_EQ(Queued("Explosion"), explosions);
}
