// Glass, cracking walls, barrels and trains on a headless battlefield, hit by real projectiles
// where that is how they meet them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../combat_fixture.h"
#include "engine/pathfinding/pathfinder.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/template.h"
#include "game/battle/battle_hooks.h"
#include "game/control/input/player_input_core.h"
#include "game/units/battlefield_tally.h"
#include "game/units/obstacles/breakable_obstacle.h"
#include "game/units/obstacles/crackable_obstacle.h"
#include "game/units/obstacles/dangerzone_destroyer.h"
#include "game/units/obstacles/explodable_obstacle.h"
#include "game/units/obstacles/feature_vehicle.h"
#include "game/units/obstacles/vehicle_spawner.h"

using namespace combat_test;
using engine::GameObject;
using engine::Vector2;

namespace {

/// A player's driver that claims no view: enough for the body to count as player-driven.
class SeatDriver : public game::PlayerInputCore {
public:
    game::PlayerView* playerView() const override { return nullptr; }
    void playerView(game::PlayerView*) override {}
    void UpdateUI() override {}
    game::UnitBody* GetUnitBody() const override { return body.Get(); }
    void SetUnitBody(game::UnitBody* b) override { body = b; }

protected:
    void StartUp() override {}

private:
    // Held as a Ref because the train test destroys the unit while the driver still refers to it.
    engine::Ref<game::UnitBody> body;
};

struct ObstacleTest : CombatFixture {
    void SetUp() override {
        CombatFixture::SetUp();
        // The tally is static, so without a reset the counts of an earlier test would carry over
        // into this one.
        game::BattlefieldTally::Reset();
    }
    void TearDown() override {
        // The hook is static and the train test's listener captures a local by reference, so it
        // must not outlive the test.
        game::BattleHooks::KilledByTrain = nullptr;
        CombatFixture::TearDown();
    }
    // Converts seconds to whole physics steps. Rounding matters because a float division can land
    // just under the whole number: 2.9 s at 0.02 s a step must give 145 steps, not 144.
    void Seconds(float s) { Step(int(std::lround(s / engine::Time::fixedDeltaTime))); }

    // Takes team before damage, while SpawnBullet takes damage before team. Both are numbers that
    // convert silently, so a mix-up would still compile. Rotation 0 flies along +y. The result is
    // null if the pool gives no shell.
    game::BulletPoolable* Fire(Vector2 from, float rotation, int owner, int team = 1, float damage = 10) {
        engine::GameObject* o = pool->SpawnBullet(from, rotation, owner, damage, team, "Bullet");
        return o ? o->GetComponent<game::BulletPoolable>() : nullptr;
    }
    float Health(game::TankBody* b) { return b->TankData->HP.Value; }

    game::BreakableObstacle* MakeGlass(Vector2 at) {
        GameObject* o = world.CreateObject("Glass");
        o->transform.SetPosition(at);
        auto* c = o->AddComponent<engine::BoxCollider2D>();
        c->SetSize({3.0f, 0.3f});
        // A trigger lets shells pass through the pane, and it also keeps the glass from blocking
        // nodes in the route scan.
        c->SetIsTrigger(true);
        GameObject* shards = world.CreateObject("Shards", o);
        auto* particles = shards->AddComponent<engine::ParticleSystem>();
        // Nothing may be emitted before the pane breaks: no play on awake, no steady rate, just
        // one burst of 8 at the start. Live particles therefore show that the break played the
        // system.
        particles->playOnAwake = false;
        particles->looping = false;
        particles->emissionRate = 0;
        particles->bursts = {{0.0f, 8}};
        auto* glass = o->AddComponent<game::BreakableObstacle>();
        glass->particles = particles;
        return glass;
    }
    // Hides the fixture's MakeWall, which builds a plain wall that cannot crack. The collider is
    // solid, so this one stops shells.
    game::CrackableObstacle* MakeWall(Vector2 at, Vector2 size = {3.0f, 1.0f}) {
        GameObject* o = world.CreateObject("Brick Wall");
        o->transform.SetPosition(at);
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        o->AddComponent<engine::SpriteRenderer>()->SetSprite("Sprites/Obstacles/brick_wall");
        auto* wall = o->AddComponent<game::CrackableObstacle>();
        wall->cracked = engine::SpriteHandle::Load("Sprites/Obstacles/brick_wall_cracked");
        return wall;
    }
    // The body is only 0.2 in radius; the blast reaches out to the separate ExplosionRadius. The
    // damage stays at the class default, which the chain test expects to be 25.
    game::ExplodableObstacle* MakeBarrel(Vector2 at, float radius = 1.0f) {
        GameObject* o = world.CreateObject("Barrel");
        o->transform.SetPosition(at);
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        auto* barrel = o->AddComponent<game::ExplodableObstacle>();
        barrel->ExplosionRadius = radius;
        return barrel;
    }
    /// A train like the shipped one, built in code: a kinematic body running along its facing.
    std::shared_ptr<engine::Template> TrainTemplate(float speed, float lifetime) {
        // The JSON library turns a brace list into an object when all its items are pairs that
        // start with a string, and into an array otherwise. So each component becomes an object,
        // while the size and the component list become arrays. The 4.0 side lies along the train's
        // own y axis, its direction of travel.
        nlohmann::ordered_json t = {
            {"name", "Train"},
            {"components",
             {{{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}, {"gravityScale", 0}},
              {{"type", "BoxCollider2D"}, {"size", {1.0, 4.0}}},
              {{"type", "FeatureVehicle"}, {"speed", speed}, {"lifetime", lifetime}},
              {{"type", "DangerzoneDestroyer"}}}}};
        return engine::Template::FromJson(t, "Train");
    }
    std::vector<game::FeatureVehicle*> Trains() { return world.FindObjectsOfType<game::FeatureVehicle>(); }
};

TEST_F(ObstacleTest, GlassShattersOnceAndTheShellFliesOnToItsNextContact) {
    auto* enemy = MakeTank(2, {0, 5});
    auto* glass = MakeGlass({0, 2});
    // The pane is destroyed during the test, so it is watched through a Ref. The shards are looked
    // up now because they leave the pane when it breaks.
    engine::Ref<GameObject> glassObject(glass->gameObject());
    GameObject* shards = glassObject->Find("Shards");
    Step();
    size_t sounds = Queued("Sound");
    // Two shells through the same pane in the same step: it breaks once and plays one sound.
    auto* left = Fire({-0.3f, 0}, 0, 7);
    auto* right = Fire({0.3f, 0}, 0, 7);
    // A crit doubles a shell's damage, so the expected total is worked out from the shells
    // themselves: if both carry 10 and one is a crit, it is 10 + 20 = 30.
    float dealt = left->damage * (left->isCrit ? 2 : 1) + right->damage * (right->isCrit ? 2 : 1);
    Step(15);  // the shells pass the pane at about 0.2 s
    EXPECT_FALSE(glassObject);
    EXPECT_EQ(game::BattlefieldTally::ObstaclesBroken, 1);
    // A playing sound is out of its queue, so one entry fewer means one sound.
    EXPECT_EQ(Queued("Sound"), sounds - 1) << "one of the three glass sounds, once";
    EXPECT_EQ(shards->GetParent(), nullptr) << "the shards stay behind the pane";
    EXPECT_GT(shards->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
    Step(45);
    EXPECT_NEAR(Health(enemy), 100 - dealt, 1e-3f) << "both shells went on through";
    // Only 1.2 s have passed since firing, less than the 2 s lifetime, so it was the hits that
    // sent the shells back.
    EXPECT_TRUE(left->IsInPool() && right->IsInPool());

    // A blast and a shell reaching another pane in the same frame break it once too.
    auto* pane = MakeGlass({6, 6});
    Step();
    // Counted afresh, because the first pane's sound may have returned to the queue by now.
    sounds = Queued("Sound");
    pane->ObstacleDestroy(0);
    pane->ObstacleDestroy(7);
    EXPECT_EQ(Queued("Sound"), sounds - 1);
    EXPECT_EQ(game::BattlefieldTally::ObstaclesBroken, 2);
}

TEST_F(ObstacleTest, AnExplosiveShellBurstingByAPaneShattersIt) {
    MakeWall({0, 3});
    // Beside the shell's path, so only the blast reaches it.
    engine::Ref<GameObject> glass(MakeGlass({1.2f, 2.5f})->gameObject());
    // Turned upright, the pane covers x from 1.05 to 1.35 and stays clear of the shell flying
    // along x = 0. Unturned, it would reach from -0.3 to 2.7 and be broken by the shell itself.
    // The wall's near face is at y = 2.5, so the burst happens about 1 unit from the glass.
    glass->transform.SetRotation(90.0f);
    Step();
    pool->SpawnBullet({0, 0}, 0, 7, 10, 1, game::ControllerPool::BulletExplosive);
    Step(40);
    EXPECT_FALSE(glass) << "in the blast of the shell bursting on the wall behind it";
}

TEST_F(ObstacleTest, AWallCracksStillBlocksAndFallsTwoSecondsAfterItsFirstHit) {
    auto* enemy = MakeTank(2, {0, 6});
    auto* wall = MakeWall({0, 3});
    engine::Ref<GameObject> wallObject(wall->gameObject());
    auto* picture = wallObject->GetComponent<engine::SpriteRenderer>();
    Step();
    Fire({0, 0}, 0, 7);
    Seconds(0.4f);  // the shell meets the wall at about 0.25 s
    EXPECT_TRUE(wall->IsCracked());
    EXPECT_EQ(picture->sprite.path, "Sprites/Obstacles/brick_wall_cracked");
    EXPECT_EQ(Health(enemy), 100.0f) << "the wall took the shell";

    Seconds(1.0f);
    auto* second = Fire({0, 0}, 0, 7);
    Seconds(0.4f);  // hit again 1.4 s after the first
    EXPECT_TRUE(second->IsInPool());
    EXPECT_EQ(Health(enemy), 100.0f) << "cracked, it still blocks";
    // Makes sure the wall is still up just before the deadline, so that its fall below can be put
    // down to the first hit's timer.
    ASSERT_TRUE(wallObject);
    Seconds(0.45f);  // 2.05 s after the first hit
    EXPECT_FALSE(wallObject) << "the first hit's two seconds bring it down";
    EXPECT_EQ(game::BattlefieldTally::ObstaclesBroken, 1);
    // This brings the clock to about 4.25 s after the first shot. The second hit came at about
    // 1.65 s, so a timer of its own would have run out by now and counted the wall again.
    Seconds(2.0f);
    EXPECT_EQ(game::BattlefieldTally::ObstaclesBroken, 1) << "the second hit's timer went with it";

    auto* third = Fire({0, 0}, 0, 7);
    float dealt = third->damage * (third->isCrit ? 2 : 1);
    Seconds(1.0f);
    EXPECT_NEAR(Health(enemy), 100 - dealt, 1e-3f) << "the way is open";
}

TEST_F(ObstacleTest, ABarrelChainSetsOffItsNeighbourButNotTheOneOutOfReach) {
    // Three barrels in a row: the second 0.5 from the first, the third 3 away, out of every reach.
    auto* shooter = MakeTank(1, {-6, 0});
    auto* first = MakeBarrel({0, 0});
    auto* second = MakeBarrel({0.5f, 0});
    auto* third = MakeBarrel({3.0f, 0});
    // The near unit (f = 0.75 from the first) dies of the first blast, credited to the shooter; the
    // far unit is only in the second's reach and dies credited to nobody.
    auto* near = MakeTank(2, {-0.5f, 0.0f}, MakeTankData(15));
    auto* far = MakeTank(2, {1.2f, 0.5f}, MakeTankData(5));
    // The small boxes decide who is in reach. The far unit's nearest corner is (1.0, 0.3): 1.04
    // from the first barrel, just outside its radius of 1, but 0.58 from the second.
    for (game::TankBody* t : {near, far})
        t->gameObject()->GetComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    auto* bystander = MakeTank(2, {-0.5f, -3.0f}, MakeTankData(1000));
    engine::Ref<GameObject> firstObject(first->gameObject()), secondObject(second->gameObject()),
        thirdObject(third->gameObject());
    Step();
    std::vector<float> nearHits;
    // Records the damage amounts as they arrive, since the near unit dies of the blast.
    near->OnDamageReceived.AddListener([&](float d) { nearHits.push_back(d); });
    size_t sounds = Queued("Sound"), explosions = Queued("Explosion");

    first->ObstacleDestroy(shooter->ID);
    first->ObstacleDestroy(shooter->ID);  // a second shell in the same frame
    // No step has run yet, so the whole chain goes off inside the first call.
    EXPECT_TRUE(first->IsExplodingNow && second->IsExplodingNow);
    EXPECT_FALSE(third->IsExplodingNow);
    // Must stop the test here if nothing was recorded, as back() on an empty vector is undefined.
    ASSERT_FALSE(nearHits.empty());
    // The factor 0.75 times 25 gives 18.75, more than the near unit's 15 health.
    EXPECT_NEAR(nearHits.back(), 18.75f, 1e-3f) << "0.5 from a barrel of radius 1 and damage 25";
    EXPECT_TRUE(near->IsDead() && far->IsDead());
    EXPECT_EQ(bystander->TankData->HP.Value, 1000.0f);
    // The far unit's death earns nothing, because the second barrel was set off by the first and
    // not by the shooter.
    EXPECT_EQ(shooter->Kills, 1) << "the near kill only";
    EXPECT_EQ(Queued("Sound"), sounds - 2) << "each barrel its own sound, once";
    EXPECT_EQ(Queued("Explosion"), explosions - 4) << "two barrels and the two units they killed";
    Step();
    EXPECT_FALSE(firstObject);
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(thirdObject);
    EXPECT_EQ(game::BattlefieldTally::ObstaclesBroken, 2);
}

TEST_F(ObstacleTest, AChainOfAnyLengthEndsWithEveryBarrelExplodedOnce) {
    std::vector<game::ExplodableObstacle*> row;
    // Spaced 0.5 apart with a blast radius of 1, each barrel is within reach of neighbours on both
    // sides, so blasts also run back over barrels already set off. The exact count of 150 shows
    // that none of them counts twice.
    for (int i = 0; i < 150; ++i) row.push_back(MakeBarrel({0.5f * float(i), 0}));
    Step();
    row.front()->ObstacleDestroy(0);
    Step();
    EXPECT_EQ(game::BattlefieldTally::ObstaclesBroken, 150);
    EXPECT_TRUE(world.FindObjectsOfType<game::ExplodableObstacle>().empty());
}

TEST_F(ObstacleTest, FallenObstaclesGiveTheirRouteNodesBack) {
    auto* finder = world.CreateObject("A*")->AddComponent<engine::Pathfinder>();
    finder->Graph().SetCenter({0, 0});
    // A 12 by 12 grid of 1-unit nodes around the origin puts node centres at half units, such as
    // -2.5 and 2.5, which is why the obstacles stand there.
    finder->Graph().SetDimensions(12, 12, 1.0f);
    auto* wall = MakeWall({-2.5f, 0}, {1.0f, 5.0f});
    auto* barrel = MakeBarrel({2.5f, 2.5f});
    MakeGlass({2.5f, -3.0f});
    MakeWall({-4.5f, 4.5f}, {1.0f, 1.0f});  // a neighbour that stays up
    // The scan reads the colliders present now, so the obstacles have to be built first.
    finder->ScanWithPhysics();
    const engine::GridGraph& g = finder->Graph();
    auto walkable = [&](Vector2 p) { return g.IsWalkable(g.NodeAt(p)); };
    // The number of nodes blocked at the start, used only in the message of the last check.
    int standing = g.NodeCount() - g.WalkableCount();
    // These must hold first, or finding the nodes free later would prove nothing.
    ASSERT_FALSE(walkable({-2.5f, 0}));
    ASSERT_FALSE(walkable({2.5f, 2.5f}));
    EXPECT_TRUE(walkable({2.5f, -3.0f})) << "glass never blocks a route";

    barrel->ObstacleDestroy(0);
    EXPECT_TRUE(walkable({2.5f, 2.5f})) << "the barrel's node is free at once";
    wall->ObstacleDestroy(0);
    EXPECT_FALSE(walkable({-2.5f, 0})) << "a cracked wall still stands";
    Seconds(2.1f);
    EXPECT_TRUE(walkable({-2.5f, 0}));
    // A second point towards the wall's end, because the whole footprint has to be freed and not
    // just the node at its centre.
    EXPECT_TRUE(walkable({-2.5f, 2.0f}));
    EXPECT_FALSE(walkable({-4.5f, 4.5f}));
    // The one node left belongs to the 1 by 1 neighbour, so clearing the fallen obstacles did not
    // touch it.
    EXPECT_EQ(g.NodeCount() - g.WalkableCount(), 1) << standing << " blocked before";
}

TEST_F(ObstacleTest, ATrainCrossesKillsWhatItMeetsAndCreditsNobody) {
    int trainEvents = 0;
    game::BattleHooks::KilledByTrain = [&] { ++trainEvents; };
    // A player-driven tank of 300 health and a computer-driven one stand on the track.
    auto* player = MakeTank(1, {0, 0}, MakeTankData(300), nullptr);
    auto* seat = player->gameObject()->AddComponent<SeatDriver>();
    // MakeTank has already given the unit an idle driver. Replacing it takes both links: the
    // driver must know its body, and the body its driver.
    seat->SetUnitBody(player);
    player->Control = seat;
    auto* computer = MakeTank(2, {6, 0}, MakeTankData(300));
    auto* witness = MakeTank(2, {3, 4}, MakeTankData(300));  // off the track
    GameObject* spawnerObject = world.CreateObject("Train Spawner");
    spawnerObject->transform.SetPosition({-8, 0});
    auto* spawner = spawnerObject->AddComponent<game::VehicleSpawner>();
    // At speed 6 from x = -8, with its front 2 units ahead of its centre, the train reaches x = 0
    // after about 1 s and x = 6 after about 2 s. Both tanks are therefore met within the 2.9 s
    // below.
    spawner->vehicle = TrainTemplate(6.0f, 5.0f);
    spawner->timeOffset = 3.0f;
    spawner->rotationZ = -90.0f;  // along +x
    engine::Ref<GameObject> playerUnit(player->gameObject()), computerUnit(computer->gameObject());
    int credited = 0;
    // Listens on all three units, so a credit given to either victim or to the witness would be
    // noticed.
    for (game::TankBody* t : {player, computer, witness}) t->OnKillCredited.AddListener([&] { ++credited; });
    Step();
    auto trains = Trains();
    ASSERT_EQ(trains.size(), 1u) << "the first train leaves at once";
    EXPECT_EQ(trains[0]->transform().GetRotation(), -90.0f) << "turned to the track like the rest";
    PopupLog::Shown().clear();

    Seconds(2.9f);
    EXPECT_FALSE(playerUnit) << "300 health is no match for it";
    EXPECT_FALSE(computerUnit);
    EXPECT_FALSE(witness->IsDead());
    EXPECT_EQ(trainEvents, 1) << "the player's unit only";
    EXPECT_EQ(credited, 0) << "nobody is credited with a train's kill";
    // One popup for each victim, although the train overlaps a tank for more than one step.
    EXPECT_EQ(PopupLog::Shown().size(), 2u);
    for (auto& [shown, crit] : PopupLog::Shown()) EXPECT_EQ(shown, 1000.0f);
    // 2.92 s is the single step above plus 2.9 s, which puts the train at -8 + 17.52 = 9.52.
    EXPECT_NEAR(trains[0]->transform().GetPosition().x, -8.0f + 6.0f * 2.92f, 0.2f);

    Seconds(0.2f);
    EXPECT_EQ(Trains().size(), 2u) << "the next one " << spawner->timeOffset << " s later";
    Seconds(2.0f);  // 5.1 s: the first has run its lifetime
    // The second train left at about 3 s and runs until about 8 s, and the third is not due until
    // about 6 s, so one is left.
    EXPECT_EQ(Trains().size(), 1u);
}

}  // namespace
