/*
 * Tests line-of-fire checks and the modules built on them: turrets that look along their first
 * cannon, cannons that turn within a limit, and a watcher that combines sight with a facing angle.
 * Scenes are made of tagged boxes, since the tag of the first collider hit decides whether a ray
 * has found an opponent. After boxes are placed, Settle has to run before a query, so that physics
 * sees their new positions.
 */
#include "game/control/line_of_fire.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/engine.h"
#include "game/control/target_watching_module.h"
#include "game/control/turret_module.h"
#include "game/units/cannon_body.h"

using engine::Vector2;
using namespace game;

namespace {

struct LineOfFireTest : ::testing::Test {
    engine::Engine world;
    // Rays start at the unit's centre, inside its own box. With this setting off they do not
    // report that box, which would otherwise be the first hit and block each shot.
    void SetUp() override { engine::Physics2D::queriesStartInColliders = false; }

    engine::GameObject* Box(const char* name, const std::string& tag, Vector2 at, Vector2 size = {1, 1}) {
        engine::GameObject* o = world.CreateObject(name);
        o->tag = tag;
        o->transform.SetPosition(at);
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }
    // Setting a transform does not by itself move the collider in the physics world; this carries
    // the changes over without running a frame.
    void Settle() { engine::Physics2D::SyncTransforms(); }
};

}  // namespace

TEST_F(LineOfFireTest, TeamTagsFormatTheNumber) {
    EXPECT_EQ(LineOfFire::TeamTag(0), "Team0");
    EXPECT_EQ(LineOfFire::TeamTag(2), "Team2");
}

TEST_F(LineOfFireTest, RecognisesEnemiesOnlyByTheFirstColliderHit) {
    engine::GameObject* own = Box("Own", "Team1", {0, 0});
    engine::GameObject* enemy = Box("Enemy", "Team2", {0, 6});
    Settle();
    std::vector<int> opponents = {0, 2};
    EXPECT_TRUE(
        LineOfFire::Clear(own->transform.GetPosition(), enemy->transform.GetPosition(), 20, opponents))
        << "the unit's own collider is not reported (queries start outside it)";
    // The enemy's box begins at 5.5, half a unit before its centre, so a reach of 5 ends just
    // short of it.
    EXPECT_FALSE(LineOfFire::Clear({0, 0}, {0, 6}, 5, opponents)) << "out of reach";
    EXPECT_FALSE(LineOfFire::Clear({0, 0}, {0, 6}, 20, {1})) << "team 2 is not an opponent here";
    EXPECT_FALSE(LineOfFire::Clear({0, 0}, {0, -6}, 20, opponents)) << "nothing there";

    struct Blocker {
        const char* name;
        std::string tag;
    } blockers[] = {{"Wall", "Untagged"}, {"Ally", "Team1"}};
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.name);
        engine::GameObject* in = Box(b.name, b.tag, {0, 3}, {2, 0.5f});
        Settle();
        EXPECT_FALSE(LineOfFire::Clear({0, 0}, {0, 6}, 20, opponents)) << "an enemy stands behind it";
        // The blocker is gone only after a frame has run. Without it the wall would still stand
        // beside the ally in the next round.
        world.Destroy(in);
        world.RunFrames(1);
    }
    Settle();
    // The line is clear again, so the blockers were the sole reason for the refusals.
    EXPECT_TRUE(LineOfFire::Clear({0, 0}, {0, 6}, 20, opponents));
}

TEST_F(LineOfFireTest, TurretSeesFromItsFirstCannonWithinTwentyUnits) {
    engine::GameObject* own = Box("Own", "Team1", {0, 0});
    engine::GameObject* gun = world.CreateObject("Gun", own);
    gun->transform.localPosition = {0, 0.8f};
    auto* cannon = gun->AddComponent<CannonBody>();
    engine::GameObject* near = Box("Near", "Team2", {0, 15});
    // This box stands off to the side with nothing in front of it, so distance alone can make the
    // turret miss it.
    engine::GameObject* far = Box("Far", "Team2", {30, 0});
    Settle();
    TurretModule turret({cannon}, {0, 2}, 0.0f);
    EXPECT_TRUE(turret.SeeTarget(near));
    EXPECT_FALSE(turret.SeeTarget(far));
    EXPECT_FALSE(turret.SeeTarget(nullptr));
    TurretModule none({}, {0, 2});
    EXPECT_FALSE(none.SeeTarget(near)) << "no cannon: no line of fire, no crash";
}

TEST_F(LineOfFireTest, TurretTurnsEveryCannonTowardsTheTarget) {
    engine::GameObject* own = world.CreateObject("Own");
    std::vector<engine::Ref<CannonBody>> guns;
    for (int i = 0; i < 2; ++i) {
        auto* c = world.CreateObject("Gun", own)->AddComponent<CannonBody>();
        c->rotationSpeed = 1000.0f;  // one step arrives
        guns.emplace_back(c);
    }
    engine::GameObject* target = world.CreateObject("T");
    target->transform.SetPosition({0, 5});
    // One frame lets the cannons start before they are given commands.
    world.RunFrames(1);
    TurretModule turret(guns, {2});
    turret.RotateTurret(target);
    for (auto& g : guns) EXPECT_NEAR(g->transform().GetRotation(), 90.0f, 1e-3f) << "+x towards +y";
    turret.RotateTurret(-1.0f, 0.0f);
    // Half a turn can be reported as 180 or -180, so the sign is dropped.
    for (auto& g : guns) EXPECT_NEAR(std::fabs(g->transform().GetRotation()), 180.0f, 1e-3f);
}

TEST_F(LineOfFireTest, CannonKeepsWithinItsTraverse) {
    auto* c = world.CreateObject("Gun")->AddComponent<CannonBody>();
    c->rotationRange = 90.0f;
    c->rotationSpeed = 1000.0f;
    world.RunFrames(1);  // rest angle 0, limit 45
    // The direction asks for 90 degrees but the range of 90 allows 45 to either side, so the
    // cannon stops there. The opposite direction stops at -45, and the 30 degrees of the last call
    // lie within the limits.
    c->RotateTowards(Vector2{0, 1}, 0.0f);
    EXPECT_NEAR(c->transform().localRotation, 45.0f, 1e-3f);
    c->RotateTowards(Vector2{0, -1}, 0.0f);
    EXPECT_NEAR(c->transform().localRotation, -45.0f, 1e-3f);
    c->RotateTowards(0.0f, 1.0f, 60.0f);  // 90° less the offset 60
    EXPECT_NEAR(c->transform().localRotation, 30.0f, 1e-3f);
}

TEST_F(LineOfFireTest, WatchingModuleNeedsATargetInReachAndInFront) {
    engine::GameObject* own = Box("Own", "Team2", {0, 0});
    engine::GameObject* enemy = Box("Enemy", "Team1", {0, 7});
    Settle();
    TargetWatchingModule watch(8.0f, 7.0f, {0, 1});
    EXPECT_FALSE(watch.SeeEnemy(own)) << "no target yet";
    watch.SetTarget(enemy);
    EXPECT_TRUE(watch.SeeEnemy(own));
    EXPECT_TRUE(watch.SeeEnemyInRange(own));

    // The enemy's box starts at 6.5, beyond this sight of 5, although it is straight ahead.
    TargetWatchingModule shortSight(5.0f, 7.0f, {0, 1});
    shortSight.SetTarget(enemy);
    EXPECT_FALSE(shortSight.SeeEnemy(own));

    // A target exactly at the limit off the facing fails without a ray; one inside it passes.
    engine::GameObject* side = Box("Side", "Team1", {6, 0});
    Settle();
    TargetWatchingModule wide(8.0f, 90.0f, {0, 1});
    wide.SetTarget(side);
    EXPECT_FLOAT_EQ(TargetWatchingModule::FacingAngle(own, side), 90.0f);
    EXPECT_TRUE(wide.SeeEnemy(own));
    EXPECT_FALSE(wide.SeeEnemyInRange(own));
    // Turning one degree towards the box at the side reduces the angle from 90 to 89, which is now
    // under the limit. The comparison is therefore strict.
    own->transform.SetRotation(-1.0f);
    EXPECT_TRUE(wide.SeeEnemyInRange(own));
    EXPECT_TRUE(watch.SeeEnemyInRange(own)) << "the enemy ahead is 1° off, within 7°";

    world.Destroy(enemy);
    world.RunFrames(1);
    EXPECT_FALSE(watch.SeeEnemy(own)) << "a destroyed target is no target";
}
