/*
 * Exercises a ship boss built in code, from gathering its cannons to sinking. The fixture
 * assembles the object tree and lets the world adopt it; a step then lets the body collect its
 * cannons before a test aims, fires or deals damage. Shots are counted by how far the pool's queue
 * of default bullets shrinks. Tests of the body alone leave the driver out, so that nothing but
 * the test gives orders.
 */
#include <gtest/gtest.h>

#include "engine/pathfinding/seeker.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/control/ai/ship_boss_ai.h"
#include "game/control/turret_module.h"
#include "game/units/boss/ship_boss_body.h"
#include "game/units/cannon_body.h"
#include "game/units/ship_fixture.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Clears the boss event after each test: it is static and may hold a lambda that refers to a local
// counter of a finished test.
struct ShipBossTest : combat_test::ShipFixture {
    void TearDown() override {
        game::BossBody::OnBossKilled = nullptr;
        ShipFixture::TearDown();
    }

    /// A flagship with three cannons (turning speeds 3, 4, 5), and its driver when asked.
    game::ShipBossBody* MakeBoss(Vector2 pos, bool withDriver = true) {
        // The tree is completed before the world adopts it, so cannons and driver are in place
        // when the body first runs. The raw pointers used until then stay owned by the tree.
        auto tree = GameObject::Create("Ship Boss");
        tree->transform.localPosition = pos;
        auto* rb = tree->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetLinearDrag(2.0f);
        tree->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 2.8f});
        auto* body = tree->AddComponent<game::ShipBossBody>();
        body->HP = 600.0f;
        body->Speed = 1.5f;
        body->Damage = 14.0f;
        body->ReloadSpeed = 2.0f;
        body->RotationSpeed = 1.0f;
        auto* holder = tree->AddChild(GameObject::Create("cannons"));
        for (int i = 0; i < 3; ++i) {
            auto* gun = holder->AddChild(GameObject::Create("Gun" + std::to_string(i + 1)));
            gun->transform.localPosition = {0.65f, 0.7f - 0.7f * float(i)};
            auto* cannon = gun->AddComponent<game::CannonBody>();
            // Kept different from the body's RotationSpeed of 1, so a test can tell whether the
            // boss overwrites it.
            cannon->rotationSpeed = 3.0f + float(i);
            cannon->rotationRange = 120.0f;
            auto* fp = gun->AddChild(GameObject::Create("firepoint"));
            fp->transform.localPosition = {0.4f, 0.0f};
            fp->transform.localRotation = -90.0f;
        }
        if (withDriver) {
            tree->AddComponent<engine::Seeker>();
            tree->AddComponent<game::ShipBossAI>();  // linked to the body by the body itself
        }
        return world.Adopt(std::move(tree))->GetComponent<game::ShipBossBody>();
    }
};

}  // namespace

TEST_F(ShipBossTest, GathersItsCannonsWithTheBosssDamageAndTheirOwnSpeeds) {
    game::ShipBossBody* boss = MakeBoss({0, 0}, false);
    // Checked before any step: team and ID are set on creation, while the cannons are looked at
    // only after one step.
    EXPECT_EQ(boss->TeamNumber, 2);
    EXPECT_EQ(boss->ID, 0);
    Step();
    ASSERT_EQ(boss->firepoints.size(), 3u);
    ASSERT_EQ(boss->turretModule->turrets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        game::CannonBody* c = boss->turretModule->turrets[size_t(i)].Get();
        // MakeBoss sets no damage on the cannons; the 14 can only come from the body's Damage.
        EXPECT_FLOAT_EQ(c->damage, 14.0f);
        EXPECT_FLOAT_EQ(c->rotationSpeed, 3.0f + float(i)) << "authored speed kept";
    }
    // False means the power-up was refused.
    EXPECT_FALSE(boss->SetMaxHealth());
    EXPECT_FALSE(boss->Set2XDamage());
}

TEST_F(ShipBossTest, AVolleyIsOneBallPerCannonWithTheBosssDamage) {
    game::ShipBossBody* boss = MakeBoss({0, 0}, false);
    game::ShipBody* target = MakeShip(1, {5, 0});
    Step();
    std::vector<float> hits;
    target->OnDamageReceived.AddListener([&](float d) { hits.push_back(d); });
    size_t balls = Queued(game::ControllerPool::BulletDefault);
    // The cannons turn at limited speeds of their own, so they get 60 steps to come round to the
    // target before the single volley.
    for (int i = 0; i < 60; ++i) {
        boss->RotateGuns(target->gameObject());
        Step();
    }
    boss->Shoot();
    // Fired balls leave the pool's queue, so the drop in its length is the number of shots, one
    // for each of the three cannons.
    EXPECT_EQ(balls - Queued(game::ControllerPool::BulletDefault), 3u);
    EXPECT_FALSE(boss->Reloaded);
    Step(50);
    ASSERT_EQ(hits.size(), 3u) << "converging balls pass each other and all arrive";
    // A hit may vary by ten percent around 14, which is 12.6 to 15.4, or be doubled, which is 25.2
    // to 30.8. Both ranges have to be allowed, as either can occur in a volley.
    for (float d : hits)
        EXPECT_TRUE((d >= 12.6f - 1e-3f && d <= 15.4f + 1e-3f) || (d >= 25.2f && d <= 30.8f)) << d;
}

TEST_F(ShipBossTest, TheDriverFiresAtABlueShipInReachEvenBehindARock) {
    game::ShipBossBody* boss = MakeBoss({0, 0});
    MakeWall({3, 0}, {0.3f, 3});
    game::ShipBody* blue = MakeShip(1, {6, 0});
    // Red is closer, at 5 units against 6 for blue, so a search that ignored teams and took the
    // nearest ship would pick the wrong one.
    game::ShipBody* red = MakeShip(2, {-5, 0});
    (void)red;
    size_t balls = Queued(game::ControllerPool::BulletDefault);
    // The first target is chosen two seconds after start-up.
    Step(int(2.1f / engine::Time::fixedDeltaTime));
    auto* ai = boss->gameObject()->GetComponent<game::ShipBossAI>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->target.Get(), blue->gameObject()) << "only blue is searched";
    EXPECT_LT(Queued(game::ControllerPool::BulletDefault), balls) << "no line-of-fire test";
}

TEST_F(ShipBossTest, SinkingTheBossRaisesTheEventOnceAndTakesItsCanvas) {
    int killed = 0;
    game::BossBody::OnBossKilled = [&] { ++killed; };
    game::ShipBossBody* boss = MakeBoss({0, 0}, false);
    Step();
    // Of 600 HP the first hit leaves 200 and the second sinks the boss. The third lands before the
    // next step, while the object still exists, and must not raise the event again.
    boss->ReduceHP(400, 0);
    EXPECT_FALSE(boss->IsDead());
    boss->ReduceHP(400, 0);
    boss->ReduceHP(400, 0);
    Step();
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(world.Find("Ship Boss"), nullptr);
}
