/*
 * Checks the object pool that combat draws its bullets, effects and sounds from: which names it
 * answers to, how a spawned object is set up, and how it gets back to its queue by timer or by
 * hand. The tests count queued and created objects, so one that is lost, queued twice or
 * needlessly created shows up as a wrong number. The fixture stocks each name with 4 objects
 * beforehand. Time passes only through Step, at 0.02 s a frame, and a destroyed object is looked
 * for only after such a step.
 */
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/core/log.h"
#include "engine/resources/audio_clip.h"
#include "game/units/pool_dict.h"

using namespace combat_test;
using engine::Vector2;
using game::ControllerPool;

using PoolTest = CombatFixture;

// Order counts here, since vectors compare element by element.
TEST(PoolNames, AreTheFixedStrings) {
    EXPECT_EQ(
        ControllerPool::RequiredPoolNames(),
        (std::vector<std::string>{"Bullet", "BulletShotgun", "BulletExplosive", "BulletAutomatic",
                                  "BulletSniper", "Explosion", "Smoke", "Hit", "PopupDamage", "Sound"}));
    EXPECT_STREQ(ControllerPool::BulletDefault, "Bullet");
    const game::SoldierPoolDict& s = game::PoolDict::soldier;
    EXPECT_EQ(s.PopupDamage, "PopupDamage");
    EXPECT_EQ(s.Explosion, "Explosion");
    EXPECT_EQ(s.Smoke, "Smoke");
    // The dictionary's BulletDefault is not the pool's constant of the same name, which holds
    // "Bullet". Spawning with this string finds no pool.
    EXPECT_EQ(s.BulletDefault, "BulletDefault");
    EXPECT_EQ(s.BulletSniper, "BulletSniper");
    EXPECT_EQ(s.Hit, "Hit");
    EXPECT_EQ(game::PoolDict::tank.Explosion, "Explosion");
}

TEST_F(PoolTest, LatestPoolIsTheInstanceUntilDestroyed) {
    EXPECT_EQ(ControllerPool::Instance, pool);
    auto* second = world.CreateObject("Pool 2")->AddComponent<ControllerPool>();
    EXPECT_EQ(ControllerPool::Instance, second);
    // There is no fallback to the fixture's pool, although it is still alive: Instance goes null
    // with the newest one.
    world.Destroy(second->gameObject());
    Step();
    EXPECT_EQ(ControllerPool::Instance, nullptr);
}

TEST_F(PoolTest, UnknownNameGivesNothingAndLeavesQueues) {
    size_t before = Queued("Bullet"), made = pool->CreatedCount();
    EXPECT_EQ(pool->Spawn("Nope", {0, 0}, 0, 1), nullptr);
    EXPECT_EQ(pool->SpawnBullet({0, 0}, 0, 1, 10, 1, "BulletDefault"), nullptr) << "a name no pool has";
    EXPECT_EQ(pool->PlaySound(nullptr, {0, 0}, 1, "Nope"), nullptr);
    EXPECT_EQ(Queued("Bullet"), before);
    EXPECT_EQ(pool->CreatedCount(), made);
}

TEST_F(PoolTest, SpawnPlacesEnablesAndTagsTheObject) {
    engine::GameObject* o = pool->Spawn("Smoke", {3, 4}, 0.0f, 7);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->IsActiveInHierarchy());
    EXPECT_EQ(o->transform.GetPosition(), (Vector2{3, 4}));
    auto* p = o->GetComponent<game::Poolable>();
    EXPECT_EQ(p->poolTag, "Smoke");
    EXPECT_EQ(p->ownerID, 7);
    // One of the fixture's 4 is out, which leaves 3.
    EXPECT_EQ(Queued("Smoke"), 3u);
}

TEST_F(PoolTest, ABurstLargerThanThePoolGrowsItOnce) {
    // The Step below destroys the fixture's pool, so its pointer is cleared first and the test
    // counts through its own pool instead.
    pool = nullptr;
    world.Destroy(world.Find("Pool"));
    Step();
    auto* small = world.CreateObject("Small")->AddComponent<ControllerPool>();
    small->AddPool(
        "Bullet", [] { return MakeBulletTree("Bullet"); }, 2);
    EXPECT_EQ(small->CreatedCount(), 2u);
    std::vector<engine::GameObject*> out;
    // Only 2 are ready, so the third spawn has to create one. Spacing the shells 3 units apart
    // keeps them from touching each other.
    for (int i = 0; i < 3; ++i) out.push_back(small->SpawnBullet({float(i) * 3, 0}, 0, 1, 10, 1, "Bullet"));
    EXPECT_EQ(small->CreatedCount(), 3u);
    EXPECT_EQ(small->QueuedCount("Bullet"), 0u);
    for (auto* o : out) o->GetComponent<game::Poolable>()->ReturnToPool();
    EXPECT_EQ(small->QueuedCount("Bullet"), 3u);
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 3; ++i) small->SpawnBullet({float(i) * 3, 0}, 0, 1, 10, 1, "Bullet");
        Step(110);  // lifetime 2 s: all back by themselves
    }
    EXPECT_EQ(small->QueuedCount("Bullet"), 3u);
    EXPECT_EQ(small->CreatedCount(), 3u) << "steady fire cycles the same objects";
}

TEST_F(PoolTest, AnEarlyReturnCancelsTheTimedOneAndQueuesOnce) {
    engine::GameObject* o = pool->Spawn("Smoke", {0, 0}, 0, 0);
    auto* p = o->GetComponent<game::Poolable>();
    Step(10);
    p->ReturnToPool();
    // The second call must do nothing, or the queue would read 5 and the same object could be
    // handed out twice.
    p->ReturnToPool();
    EXPECT_FALSE(o->IsActiveSelf());
    EXPECT_EQ(Queued("Smoke"), 4u);
    Step(150);  // past the old timer
    EXPECT_EQ(Queued("Smoke"), 4u);
    EXPECT_TRUE(p->IsInPool());
}

TEST_F(PoolTest, ProjectileGoesBackAfterItsLifetime) {
    engine::GameObject* o = pool->SpawnBullet({0, 0}, 0, 1, 10, 1, "Bullet");
    // 90 frames are 1.8 s, short of the 2 s lifetime; the next 20 bring it to 2.2 s.
    Step(90);
    EXPECT_TRUE(o->IsActiveSelf());
    Step(20);
    EXPECT_FALSE(o->IsActiveSelf());
    EXPECT_EQ(Queued("Bullet"), 4u);
}

TEST_F(PoolTest, EffectsComeBackSoHitsDoNotGrowThePool) {
    size_t made = pool->CreatedCount();
    for (int round = 0; round < 6; ++round) {
        // Each round empties the queue of 4, so an effect not back within 2.2 s would force the
        // next round to create another.
        for (int i = 0; i < 4; ++i) pool->Spawn("Smoke", {0, 0}, 0, 0);
        Step(110);
    }
    EXPECT_EQ(Queued("Smoke"), 4u);
    EXPECT_EQ(pool->CreatedCount(), made);
}

TEST_F(PoolTest, ParticleEffectTurnsToAWholeRandomAngle) {
    for (int i = 0; i < 20; ++i) {
        // 33.5 is half a degree off a whole angle, so the check below fails if the requested
        // rotation is kept as given.
        engine::GameObject* o = pool->Spawn("Explosion", {0, 0}, 33.5f, 0);
        float r = o->transform.GetRotation();
        float whole = std::round(r);
        EXPECT_NEAR(r, whole, 1e-3f);
        float norm = std::fmod(whole + 360.0f, 360.0f);
        EXPECT_GE(norm, 0.0f);
        EXPECT_LT(norm, 360.0f);
        o->GetComponent<game::Poolable>()->ReturnToPool();
    }
}

TEST_F(PoolTest, SoundGoesBackOnTheFirstFrameAfterItsClip) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = 0.1f;
    engine::GameObject* o = pool->PlaySound(clip, {1, 1}, 0.45f, "Sound");
    ASSERT_NE(o, nullptr);
    auto* s = o->GetComponent<game::SoundPoolable>();
    EXPECT_EQ(s->Volume(), 0.45f);
    EXPECT_TRUE(s->IsPlaying());
    // 4 frames are 0.08 s, still inside the 0.1 s clip; 2 more make 0.12 s.
    Step(4);
    EXPECT_TRUE(o->IsActiveSelf());
    Step(2);
    EXPECT_FALSE(o->IsActiveSelf());
    EXPECT_EQ(Queued("Sound"), 4u);
}

TEST_F(PoolTest, ReturnWithoutAPoolLeavesTheField) {
    engine::GameObject* o = pool->Spawn("Smoke", {0, 0}, 0, 0);
    // A Ref reads false once its object is destroyed, so it can still be tested at the end, unlike
    // the raw pointer.
    engine::Ref<engine::GameObject> ref(o);
    world.Destroy(world.Find("Pool"));
    Step();
    ASSERT_TRUE(ref);
    ref->GetComponent<game::Poolable>()->ReturnToPool();
    Step();
    EXPECT_FALSE(ref) << "destroyed instead of queued";
}
