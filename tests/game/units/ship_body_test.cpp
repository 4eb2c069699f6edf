/*
 * Follows a ship from whole to wreck and through its gunnery and movement. The ships come from the
 * fixture, which builds them with the ship factory from a copy of the definition; a step usually
 * follows so that their parts start before they are used. Damage changes the hull and sail
 * pictures, and a sunk ship hands its look, place, turn and size to a wreck drawn from a pool. The
 * remaining tests check how cannons are mounted, how fast they turn, what a broadside fires and
 * hits, and how a pushed ship keeps drifting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/control/abstract_move_module.h"
#include "game/control/turret_module.h"
#include "game/units/cannon_body.h"
#include "game/units/multigun_shoot_module.h"
#include "game/units/sail_manager.h"
#include "game/units/ship_fixture.h"
#include "game/units/ship_wreck.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// A missing object or renderer gives "(none)", so a failed lookup shows up as a readable mismatch
// and not as a crash.
std::string SpriteOf(const GameObject* o) {
    auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->sprite.path : std::string("(none)");
}

struct ShipBodyTest : combat_test::ShipFixture {};

/// A human player's seat without a view: only its kind matters to the body.
struct SeatWithoutView : game::IdleControl {
    bool IsPlayerInput() const override { return true; }
};

}  // namespace

TEST_F(ShipBodyTest, HullAndSailsShowTheDamageLookOfTheHealthLeft) {
    game::ShipBody* ship = MakeShip(1, {0, 0});
    GameObject* unit = ship->gameObject();
    Step();
    struct Case {
        float hit;
        game::HealthState state;
        const char* hull;
        const char* sail;
    };
    // Full health 100: 75 left still looks whole, 50 is medium, 10 is low.
    const Case cases[] = {
        {25, game::HealthState::High, "Hull/full", "Flags/Blue_full"},
        {25, game::HealthState::Medium, "Hull/medium", "Flags/Blue_medium"},
        {40, game::HealthState::Low, "Hull/low", "Flags/Blue_low"},
    };
    // The hits add up on the same ship (100, 75, 50, 10), so the order of the cases matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hull);
        ship->ReduceHP(c.hit, 9);
        EXPECT_EQ(ship->state, c.state);
        EXPECT_EQ(SpriteOf(unit), c.hull);
        // The small third sail keeps its small flag while the ship is whole.
        for (const char* mast : {"sail1", "sail2", "sail3"}) {
            // The definition gives the third mast a small sail, and the fixture's teams have a
            // small flag just for full health; in the other states that mast shows the same flag
            // as the rest.
            bool small = c.state == game::HealthState::High && std::string(mast) == "sail3";
            EXPECT_EQ(SpriteOf(unit->Find(mast)), small ? "Flags/Blue_small" : c.sail) << mast;
        }
    }
    // A full-health pick-up shows the whole ship again at the next hit.
    EXPECT_TRUE(ship->SetMaxHealth());
    // The refill alone is not expected to redraw anything; this one-point hit, leaving 99, brings
    // the whole look back.
    ship->ReduceHP(1, 9);
    EXPECT_EQ(ship->state, game::HealthState::High);
    EXPECT_EQ(SpriteOf(unit), "Hull/full");
    EXPECT_EQ(SpriteOf(unit->Find("sail1")), "Flags/Blue_full");
}

TEST_F(ShipBodyTest, ASunkShipLeavesItsWreckOnTheWater) {
    game::ShipBody* ship = MakeShip(2, {3, 4}, 30.0f);
    Step();
    Vector2 where = ship->transform().GetPosition();
    // The first hit leaves 40 of 100 health, and the critical one for 60 sinks the ship.
    ship->ReduceHP(60, 0);
    ship->CriticalReduceHP(60, 0);
    EXPECT_TRUE(ship->IsDead());
    Step();
    EXPECT_EQ(world.Find("Ship1"), nullptr) << "the ship is gone";
    GameObject* wreck = world.Find("Skeleton");
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(SpriteOf(wreck), "Hull/dead");
    EXPECT_NEAR((wreck->transform.GetPosition() - where).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(wreck->transform.GetRotation(), 30.0f, 1e-3f);
    EXPECT_EQ(manager->CorpsesManager.Count(), 1) << "handed to the battle manager";
    EXPECT_TRUE(teams[2].TeamList.empty() && shipTeams[2].TeamList.empty());

    // The next wreck pushes the first one out.
    game::ShipBody* second = MakeShip(2, {-3, 0});
    Step();
    second->ReduceHP(500, 0);
    Step(2);
    int wrecks = 0;
    for (auto* r : world.FindObjectsOfType<engine::SpriteRenderer>())
        if (r->gameObject()->name == "Skeleton") ++wrecks;
    EXPECT_EQ(wrecks, 1);

    // A definition without a wreck picture leaves the last hull look, darkened.
    auto plain = combat_test::MakeShipData();
    // Must be cleared before the ship is made, since MakeShip works on a clone of the definition.
    plain->HullSprites.dead = nullptr;
    game::ShipBody* third = MakeShip(2, {-6, 0}, 0.0f, plain);
    Step();
    third->ReduceHP(500, 0);
    Step();
    GameObject* last = nullptr;
    for (auto* r : world.FindObjectsOfType<engine::SpriteRenderer>())
        if (r->gameObject()->name == "Skeleton") last = r->gameObject();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(SpriteOf(last), "Hull/full");
    // An untinted hull has red 1.0, and darkening multiplies it by 0.35, well below this bound.
    EXPECT_LT(last->GetComponent<engine::SpriteRenderer>()->color.r, 0.5f);
}

TEST_F(ShipBodyTest, WrecksComeFromThePoolAndGoBackCleanWhenPushedOut) {
    using game::ShipWreck;
    // Finds the wrecks on show; the prepared copies waiting in the pool do not appear in it, as
    // the empty list below confirms.
    auto shown = [&] { return world.FindObjectsOfType<ShipWreck>(); };
    game::ShipBody* first = MakeShip(1, {2, 2}, 45.0f);
    Step();
    // The battle's first ship makes the wrecks ahead: none is built when a ship sinks.
    ASSERT_TRUE(pool->HasPool(ShipWreck::PoolName));
    EXPECT_EQ(pool->MadeCount(ShipWreck::PoolName), ShipWreck::PreparedCopies);
    EXPECT_TRUE(shown().empty()) << "the prepared wrecks wait out of sight";

    first->ReduceHP(500, 0);
    Step();
    ASSERT_EQ(shown().size(), 1u);
    // Kept to tell the copies apart later. The pointer stays good because a wreck that is pushed
    // out returns to the pool and is not destroyed.
    GameObject* wreckA = shown().front()->gameObject();
    EXPECT_EQ(wreckA->name, "Skeleton");
    EXPECT_EQ(SpriteOf(wreckA), "Hull/dead");
    EXPECT_NEAR((wreckA->transform.GetPosition() - Vector2{2, 2}).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(wreckA->transform.GetRotation(), 45.0f, 1e-3f);
    EXPECT_EQ(manager->CorpsesManager.Count(), 1);

    // A ship without a wreck picture, bigger and tinted: its wreck is the other copy, and the
    // first goes back to the pool rather than away.
    auto plain = combat_test::MakeShipData();
    plain->HullSprites.dead = nullptr;
    plain->hullColor = {0.2f, 0.9f, 0.4f, 1.0f};
    game::ShipBody* second = MakeShip(2, {-4, 0}, 0.0f, plain);
    // Set on the finished ship and not in the definition, so the wreck has to take its size from
    // the ship itself.
    second->transform().localScale = {2.0f, 2.0f};
    Step();
    second->ReduceHP(500, 0);
    Step();
    ASSERT_EQ(shown().size(), 1u);
    GameObject* wreckB = shown().front()->gameObject();
    // The new wreck is taken from the pool before the old one goes back, so two copies are needed
    // even though one is shown at a time.
    EXPECT_NE(wreckB, wreckA);
    EXPECT_FALSE(wreckA->IsActiveSelf());
    EXPECT_FALSE(wreckA->IsDestroying());
    EXPECT_EQ(pool->QueuedCount(ShipWreck::PoolName), 1u);
    EXPECT_EQ(SpriteOf(wreckB), "Hull/full");
    auto* pictureB = wreckB->GetComponent<engine::SpriteRenderer>();
    // The hull's own tint is darkened, not replaced: green 0.9 times 0.35 is 0.315.
    EXPECT_NEAR(pictureB->color.g, 0.9f * 0.35f, 1e-4f);
    EXPECT_NEAR(wreckB->transform.localScale.x, 2.0f, 1e-5f);

    // The third sinking shows the first copy again with nothing left of the darkened one.
    game::ShipBody* third = MakeShip(1, {5, -3}, 90.0f);
    Step();
    third->ReduceHP(500, 0);
    Step();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front()->gameObject(), wreckA) << "the pooled copy is reused";
    EXPECT_EQ(SpriteOf(wreckA), "Hull/dead");
    auto* pictureA = wreckA->GetComponent<engine::SpriteRenderer>();
    // The third ship's hull is untinted: so is its wreck.
    EXPECT_EQ(pictureA->color.r, 1.0f);
    EXPECT_EQ(pictureA->color.g, 1.0f);
    EXPECT_EQ(pictureA->color.a, 1.0f);
    // A copy takes its scale from the ship that sank, so the second ship's double size must not
    // turn up here.
    EXPECT_NEAR(wreckA->transform.localScale.x, 1.0f, 1e-5f);
    EXPECT_NEAR((wreckA->transform.GetPosition() - Vector2{5, -3}).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(wreckA->transform.GetRotation(), 90.0f, 1e-3f);
    EXPECT_EQ(pool->MadeCount(ShipWreck::PoolName), ShipWreck::PreparedCopies) << "no copy made mid-fight";
}

TEST_F(ShipBodyTest, CannonsAreMountedFromTheDefinitionOnBothSides) {
    combat_test::ShipValues v;
    v.perSide = 3;
    // Differs from the mounts' own speed of 60, so the check below can tell which of the two the
    // cannons got.
    v.rotateSpeed = 1.5f;
    auto data = combat_test::MakeShipData(v);
    // The first mount gets a range and layer unlike the others (90 against 60, 7 against 3), so
    // values taken from the wrong mount would show.
    data->cannons[0].rotationRange = 90.0f;
    data->cannons[0].orderLayer = 7;
    game::ShipBody* ship = MakeShip(1, {0, 0}, 0.0f, data);
    Step();
    GameObject* holder = ship->gameObject()->Find("cannons");
    // Has to stop the test on failure, because the loop below uses a cannon's index to look up its
    // mount in the definition.
    ASSERT_EQ(holder->ChildCount(), 6u);
    int right = 0, left = 0;
    for (size_t i = 0; i < holder->ChildCount(); ++i) {
        GameObject* cannon = holder->GetChild(i);
        const game::Cannon& mount = data->cannons[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(cannon->transform.localPosition.x, mount.pos.x);
        EXPECT_EQ(cannon->transform.localPosition.y, mount.pos.y);
        EXPECT_EQ(cannon->GetComponent<game::CannonBody>()->rotationRange, mount.rotationRange);
        EXPECT_EQ(cannon->Find("Picture")->GetComponent<engine::SpriteRenderer>()->sortingOrder,
                  mount.orderLayer);
        // The body's own turning speed replaces the mount's for a computer-driven ship.
        EXPECT_FLOAT_EQ(cannon->GetComponent<game::CannonBody>()->rotationSpeed, 1.5f);
        // Each rests facing out of its own side.
        (cannon->transform.Right().x > 0.5f ? right : left) += 1;
    }
    EXPECT_EQ(right, 3);
    EXPECT_EQ(left, 3);
    ASSERT_EQ(ship->firepoints.size(), 6u);
    // Fire points keep the order of the cannons, each a direct child of its own.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ship->firepoints[i]->GetParent(), holder->GetChild(i));
    ASSERT_NE(ship->turretModule, nullptr);
    EXPECT_EQ(ship->turretModule->turrets.size(), 6u);
    EXPECT_EQ(ship->shootModule->firepoints.size(), 6u);

    // A mount without a cannon template is left out, with an error naming the ship.
    auto broken = combat_test::MakeShipData();
    broken->cannons[1].templateObject = nullptr;
    // Capturing starts before the ship is made, because the cannons are mounted, and the error
    // logged, inside MakeShip.
    engine::LogCapture log;
    game::ShipBody* other = MakeShip(1, {5, 0}, 0.0f, broken);
    // Two mounts a side make four, and the one without a template drops out.
    EXPECT_EQ(other->gameObject()->Find("cannons")->ChildCount(), 3u);
    EXPECT_TRUE(log.Contains("has no templateObject"));
}

TEST_F(ShipBodyTest, APlayersShipTurnsItsCannonsAtFifty) {
    game::ShipBody* ship = MakeShip(1, {0, 0}, 0.0f, nullptr, false);
    // MakeShip was told not to add an idle driver, so this seat is the only one. It must be
    // attached before the first step, when the ship's parts start up and the driver's kind decides
    // the turning speed.
    AttachDriver(ship, ship->gameObject()->AddComponent<SeatWithoutView>());
    Step();
    for (auto& c : ship->turretModule->turrets) EXPECT_FLOAT_EQ(c->rotationSpeed, 50.0f);
}

TEST_F(ShipBodyTest, ABroadsideFiresEveryCannonAndReloads) {
    combat_test::ShipValues v;
    v.reload = 1.0f;
    game::ShipBody* ship = MakeShip(1, {0, 0}, 0.0f, combat_test::MakeShipData(v));
    Step();
    // A ball that is fired leaves the pool's queue, so the fall in this number counts the shots.
    // No step runs before the two counts, so no ball can have come back in between.
    size_t before = Queued(game::ControllerPool::BulletDefault);
    ship->Shoot();
    EXPECT_FALSE(ship->Reloaded) << "the reload starts at the broadside";
    EXPECT_EQ(before - Queued(game::ControllerPool::BulletDefault), 4u) << "one ball per fire point";
    ship->Shoot();
    EXPECT_EQ(before - Queued(game::ControllerPool::BulletDefault), 4u)
        << "no second broadside while reloading";
    // Looks at 0.9 s and then at 1.1 s, on either side of the one-second reload.
    Step(int(0.9f / engine::Time::fixedDeltaTime));
    EXPECT_FALSE(ship->Reloaded);
    Step(int(0.2f / engine::Time::fixedDeltaTime));
    EXPECT_TRUE(ship->Reloaded);
}

TEST_F(ShipBodyTest, ABroadsideHitsAShipAlongsideAndNotOneAhead) {
    game::ShipBody* ship = MakeShip(1, {0, 0});
    game::ShipBody* beside = MakeShip(2, {4, 0});
    // On the same enemy team as the ship alongside, so what spares it is where the cannons point
    // and not whose side it is on.
    game::ShipBody* ahead = MakeShip(2, {0, 4.5f});
    Step();
    // The cannons bear on the ship alongside, within their traverse.
    for (int i = 0; i < 100; ++i) {
        ship->turretModule->RotateTurret(beside->gameObject());
        Step();
    }
    ship->Shoot();
    // Gives the balls time to cross the four units to the ship alongside.
    Step(60);
    EXPECT_LT(beside->ShipData->HP.Value, 100.0f);
    EXPECT_FLOAT_EQ(ahead->ShipData->HP.Value, 100.0f);
}

TEST_F(ShipBodyTest, APushedShipDriftsOnAfterThePushStops) {
    combat_test::ShipValues v;
    v.speed = 3.0f;
    game::ShipBody* ship = MakeShip(1, {0, 0}, 0.0f, combat_test::MakeShipData(v));
    Step();
    ASSERT_NE(ship->movementModule, nullptr);
    EXPECT_FLOAT_EQ(ship->movementModule->moveSpeed, 3.0f);
    for (int i = 0; i < 50; ++i) {
        // The push is asked for before each step; once the calls stop, nothing drives the ship.
        ship->movementModule->Move();
        Step();
    }
    float pushed = ship->rb->velocity().y;
    EXPECT_GT(pushed, 0.5f);
    // Half a second at 0.02 s a step. The template's linear drag of 1.5 leaves a little under half
    // the speed, so even a ship at just 0.5 would keep about 0.24, above the bound of 0.2.
    Step(25);
    float coasting = ship->rb->velocity().y;
    EXPECT_GT(coasting, 0.2f) << "no push, still under way";
    EXPECT_LT(coasting, pushed);
}
