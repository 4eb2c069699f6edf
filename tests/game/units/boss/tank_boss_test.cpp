/*
 * Exercises a tank boss, alone and with its AI driver, built in code or from a template. The
 * fixture hands a finished object tree to the world; the first step puts the boss on its team list
 * and completes its gun list, after which tests shoot, deal damage or let time pass. Timing
 * carries much of the meaning: the driver first looks for a target after two seconds, takes its
 * first random route after five, and fires no faster than the guns reload. Tests without the
 * driver therefore control each shot themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "game/control/abstract_move_module.h"
#include "game/control/ai/ai_fixture.h"
#include "game/control/ai/tank_boss_ai.h"
#include "game/control/rotate_module.h"
#include "game/units/boss/tank_boss_body.h"
#include "game/units/bullet_poolable.h"
#include "game/units/feedback/health_bar_ui.h"
#include "game/units/tank_body.h"
#include "game/units/tank_cannon_body.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// The boss event is static and outlives a test, so it is emptied here before its lambda could
// refer to a local variable that is gone.
struct TankBossTest : aitest::AIFixture {
    void TearDown() override {
        game::BossBody::OnBossKilled = nullptr;
        AIFixture::TearDown();
    }

    /// A boss with three guns (damages 10, 50, 100) and, when asked, its driver.
    game::TankBossBody* MakeBoss(Vector2 pos, bool withDriver = true) {
        // Nothing runs on this tree until the world adopts it, so the order in which fields and
        // children are filled in below has no effect on start-up.
        auto tree = GameObject::Create("Tank Boss");
        tree->transform.localPosition = pos;
        auto* rb = tree->AddComponent<engine::Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetLinearDrag(2.0f);
        tree->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
        auto* body = tree->AddComponent<game::TankBossBody>();
        body->HP = 500.0f;
        body->Speed = 1.5f;
        body->ReloadSpeed = 2.0f;
        body->RotationSpeed = 2.0f;
        // Far enough apart that a spread of ten percent never makes two guns look alike: 9 to 11,
        // 45 to 55 and 90 to 110.
        const float damages[] = {10.0f, 50.0f, 100.0f};
        for (int i = 0; i < 3; ++i) {
            auto* gun = tree->AddChild(GameObject::Create("Gun" + std::to_string(i + 1)));
            gun->transform.localPosition = {-0.6f + 0.6f * float(i), 0.0f};
            auto* cannon = gun->AddComponent<game::TankCannonBody>();
            cannon->damage = damages[i];
            auto* fp = gun->AddChild(GameObject::Create("firepoint"));
            fp->transform.localPosition = {0.0f, 1.3f};
            cannon->firepoint = fp;
        }
        if (withDriver) {
            tree->AddComponent<engine::Seeker>();
            tree->AddComponent<game::TankBossAI>();  // linked to the body by the body itself
        }
        return world->Adopt(std::move(tree))->GetComponent<game::TankBossBody>();
    }

    // Bullets in the world right now, for looking at their fields. BulletsFired is a running total
    // instead, which is what the reload checks need.
    std::vector<game::BulletPoolable*> LiveBullets() const {
        return world->FindObjectsOfType<game::BulletPoolable>();
    }
};

}  // namespace

TEST_F(TankBossTest, PutsItselfOnTeamTwoWithIdZero) {
    game::TankBossBody* boss = MakeBoss({0, 0}, false);
    // Team, ID and tag are read before any step, so they have to be set on creation. Joining the
    // team list is checked only after the first step.
    EXPECT_EQ(boss->TeamNumber, 2) << "set when created";
    EXPECT_EQ(boss->ID, 0);
    EXPECT_EQ(boss->gameObject()->tag, "Team2");
    EXPECT_EQ(boss->GetUnitData(), nullptr);
    Steps(1);
    ASSERT_EQ(teams[2].TeamList.size(), 1u);
    EXPECT_EQ(teams[2].TeamList[0].Get(), boss->gameObject());
    // MakeBoss leaves the cannons list empty, so these three were gathered from the children.
    EXPECT_EQ(boss->cannons.size(), 3u) << "the guns below the boss, when none are listed";
}

TEST_F(TankBossTest, EveryGunFiresItsOwnDamageOncePerReload) {
    game::TankBossBody* boss = MakeBoss({0, 0}, false);
    Steps(1);
    boss->Shoot();
    auto shots = LiveBullets();
    ASSERT_EQ(shots.size(), 3u);
    // Ten percent either side of 10, 50 and 100. Exactly one bullet in each range shows that each
    // gun used its own damage rather than a common value.
    float low[] = {9.0f, 45.0f, 90.0f}, high[] = {11.0f, 55.0f, 110.0f};
    int seen[3] = {0, 0, 0};
    for (auto* b : shots) {
        EXPECT_EQ(b->ownerID, 0);
        EXPECT_EQ(b->TeamNumber, 2);
        for (int i = 0; i < 3; ++i)
            if (b->damage >= low[i] && b->damage <= high[i]) ++seen[i];
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 1);
    EXPECT_FALSE(boss->Reloaded);
    boss->Shoot();
    EXPECT_EQ(BulletsFired(), 3) << "a shot while reloading is ignored";
    // Just past the ReloadSpeed of 2, which is a time in seconds; the total then goes from 3 to 6.
    Seconds(2.05f);
    EXPECT_TRUE(boss->Reloaded);
    boss->Shoot();
    EXPECT_EQ(BulletsFired(), 6);
}

TEST_F(TankBossTest, HealthBarShowsTheShareLeft) {
    game::TankBossBody* boss = MakeBoss({0, 0}, false);
    // A canvas of its own that follows the boss, carrying the bar.
    GameObject* canvas = world->CreateObject("Boss Canvas");
    GameObject* bar = world->CreateObject("Bar", canvas);
    auto* slider = bar->AddComponent<engine::Slider>();
    bar->AddComponent<game::HealthBarUI>();
    // Linked before the first step, so the bar can be full by the first frame.
    boss->privateCanvas = canvas;
    // The reference turns false once its object is destroyed; the raw canvas pointer could not be
    // tested after that.
    engine::Ref<GameObject> canvasRef(canvas);
    Steps(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "full at the first frame";
    EXPECT_FLOAT_EQ(boss->FullHP(), 500.0f);
    boss->ReduceHP(125.0f, 3);
    // 500 - 125 = 375, and 375 / 500 = 0.75. The bar moves within the call, with no step in
    // between.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    boss->CriticalReduceHP(75.0f, 3);
    // The critical variant takes its amount as given, without doubling it: 375 - 75 = 300, and 300
    // / 500 = 0.6.
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    boss->ReduceHP(1000.0f, 3);
    Steps(1);
    EXPECT_FALSE(canvasRef) << "the canvas goes with the boss";
}

TEST_F(TankBossTest, PowerUpsStayOnTheGround) {
    game::TankBossBody* boss = MakeBoss({0, 0}, false);
    Steps(1);
    // Damage comes first, because at full health a refused repair would look the same as a granted
    // one. HP has to stay at 400.
    boss->ReduceHP(100.0f, 1);
    EXPECT_FALSE(boss->SetMaxHealth());
    EXPECT_FALSE(boss->Set2XDamage());
    EXPECT_FLOAT_EQ(boss->HP, 400.0f);
}

TEST_F(TankBossTest, DeathRaisesTheBossEventOnceAndLeavesTheTeam) {
    int killed = 0;
    game::BossBody::OnBossKilled = [&] { ++killed; };
    game::TankBossBody* boss = MakeBoss({0, 0}, false);
    engine::Ref<GameObject> ref(boss->gameObject());
    Steps(1);
    // Leaves exactly 1 HP. The next hit brings it to 0, which already counts as dead.
    boss->ReduceHP(499.0f, 1);
    EXPECT_EQ(killed, 0);
    boss->ReduceHP(1.0f, 1);
    boss->ReduceHP(50.0f, 1);  // a second hit in the same frame
    EXPECT_EQ(killed, 1);
    // The team list is emptied at the moment of death, while the object itself lasts until the
    // step below.
    EXPECT_TRUE(teams[2].TeamList.empty());
    Steps(1);
    EXPECT_FALSE(ref) << "removed at the end of the frame";
}

TEST_F(TankBossTest, EngagesOnlyBlueUnitsWithinReachEvenBehindWalls) {
    game::TankBossBody* boss = MakeBoss({0, 0});
    Wall({0, 3}, {6, 0.5f});
    // Both of these stand closer than the blue unit, at 4 and 3 units against 8, so a search by
    // distance alone would choose one of them.
    SpawnDummy(2, {0, -4});                    // its own side
    SpawnDummy(0, {-3, 0});                    // outsiders are not searched
    GameObject* blue = SpawnDummy(1, {0, 8});  // within 10, behind the wall
    auto* ai = boss->gameObject()->GetComponent<game::TankBossAI>();
    ASSERT_NE(ai, nullptr);
    Steps(1);
    EXPECT_EQ(ai->GetUnitBody(), boss) << "linked on the template";
    Seconds(1.9f);
    EXPECT_FALSE(ai->HasTarget()) << "first search two seconds after start-up";
    // Crosses the two-second mark. The check after it expects exactly one volley of three, since a
    // reload of 2 s rules out a second one so soon.
    Seconds(0.2f);
    EXPECT_EQ(ai->target.Get(), blue);
    EXPECT_EQ(BulletsFired(), 3) << "no line-of-fire test for bosses";
}

TEST_F(TankBossTest, OutOfReachItOnlyRoams) {
    game::TankBossBody* boss = MakeBoss({0, 0});
    // Half a unit beyond the firing reach of 10. The boss still takes it as a target, so having a
    // target does not imply shooting.
    SpawnDummy(1, {0, 10.5f});
    auto* ai = boss->gameObject()->GetComponent<game::TankBossAI>();
    Seconds(2.1f);
    ASSERT_TRUE(ai->HasTarget());
    EXPECT_EQ(BulletsFired(), 0);
    // Before its first random route (five seconds in) it drives towards the upper right.
    Seconds(1.0f);
    Vector2 v = boss->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 0.5f);
    EXPECT_GT(v.y, 0.5f);
    // Nearly equal parts in x and y mean a heading of about 45 degrees.
    EXPECT_NEAR(v.x, v.y, 0.2f);
}

TEST_F(TankBossTest, RoamsToRandomPointsOfTheBossArea) {
    Grid({12, 0}, 30, 20);
    game::TankBossBody* boss = MakeBoss({12, 0});
    // Far out of reach, about 35 units away, but needed: without a blue unit in the world the boss
    // would stop commanding.
    SpawnDummy(1, {30, 30});
    auto* ai = boss->gameObject()->GetComponent<game::TankBossAI>();
    Seconds(4.9f);
    EXPECT_TRUE(ai->path.empty()) << "no route before five seconds";
    // Several rounds, because the points are random and a single one could fall inside the area by
    // luck. The area is x from 8 to 17 and y from -4 to 3, checked with half a unit of slack.
    for (int round = 0; round < 4; ++round) {
        Seconds(5.0f);
        ASSERT_FALSE(ai->path.empty());
        Vector2 end = ai->path.back();
        EXPECT_GE(end.x, 8.0f - 0.5f);
        EXPECT_LE(end.x, 17.0f + 0.5f);
        EXPECT_GE(end.y, -4.0f - 0.5f);
        EXPECT_LE(end.y, 3.0f + 0.5f);
    }
}

TEST_F(TankBossTest, StopsCommandingOnceTheBlueSideIsGone) {
    game::TankBossBody* boss = MakeBoss({0, 0});
    GameObject* blue = SpawnDummy(1, {0, 6});
    auto* ai = boss->gameObject()->GetComponent<game::TankBossAI>();
    Seconds(2.1f);
    ASSERT_TRUE(ai->HasTarget());
    blue->GetComponent<game::TankBody>()->ReduceHP(1e6f, 0);
    // Gives the driver time to notice the loss before the shots are counted, so that one last
    // volley does not spoil the comparison.
    Seconds(0.5f);
    int fired = BulletsFired();
    // Longer than the 2 s reload, so a boss still under command would have fired again. It is also
    // ample time for a damping of 2 to bring a speed of 1.5 below 0.1.
    Seconds(3.0f);
    EXPECT_FALSE(ai->HasTarget());
    EXPECT_EQ(BulletsFired(), fired);
    EXPECT_LT(boss->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity().Magnitude(), 0.1f)
        << "it coasts to a stop under its damping";
}

#include "engine/resources/template.h"

TEST_F(TankBossTest, ComesReadyMadeFromItsTemplate) {
    // The guns are named by path in the body's cannons list. Decoration also carries a cannon
    // component but is not listed and has no firepoint, so it shows whether a given list is left
    // as it is.
    const char* text = R"({
      "$type": "Template", "name": "Tank Boss", "position": [0, 0],
      "components": [
        {"type": "Rigidbody2D", "bodyType": "Dynamic"},
        {"type": "CircleCollider2D"},
        {"type": "TankBossBody", "HP": 800, "Speed": 1.2, "Damage": 20, "ReloadSpeed": 1.5,
         "RotationSpeed": 1.5, "cannons": [{"ref": "Left"}, {"ref": "Right"}]},
        {"type": "Seeker"},
        {"type": "TankBossAI", "Body": {"ref": ""}}
      ],
      "children": [
        {"name": "Left", "position": [-0.5, 0],
         "components": [{"type": "TankCannonBody", "damage": 30, "firepoint": {"ref": "Left/firepoint"}}],
         "children": [{"name": "firepoint", "position": [0, 1.2]}]},
        {"name": "Right", "position": [0.5, 0],
         "components": [{"type": "TankCannonBody", "damage": 40, "firepoint": {"ref": "Right/firepoint"}}],
         "children": [{"name": "firepoint", "position": [0, 1.2]}]},
        {"name": "Decoration", "components": [{"type": "TankCannonBody"}]}
      ]})";
    auto templ = engine::Template::Parse(text, "Tank Boss");
    ASSERT_NE(templ, nullptr);
    auto tree = templ->Build();
    ASSERT_NE(tree, nullptr);
    GameObject* root = world->Adopt(std::move(tree));
    auto* body = root->GetComponent<game::TankBossBody>();
    auto* ai = root->GetComponent<game::TankBossAI>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(ai, nullptr);
    // The link from driver to body comes from the template's reference and is already there before
    // any step.
    EXPECT_EQ(ai->Body.Get(), body);
    EXPECT_FLOAT_EQ(body->HP, 800.0f);
    ASSERT_EQ(body->cannons.size(), 2u) << "the listed guns only";
    SpawnDummy(1, {0, 6});
    Seconds(2.1f);
    EXPECT_EQ(body->TeamNumber, 2);
    EXPECT_TRUE(ai->HasTarget());
    // One volley from the two listed guns. The first shot comes no sooner than two seconds in, so
    // the reload of 1.5 s leaves no time for another by 2.1 s.
    EXPECT_EQ(BulletsFired(), 2);
}

#include "engine/resources/resources.h"

// Runs the template from the game's resources rather than one written here. Changing the number of
// guns in that template means changing both counts of 5 below.
TEST_F(TankBossTest, AuthoredTankBossFightsWithAllItsGuns) {
    auto templ = engine::Resources::Load<engine::Template>("Bosses/Tanks/TankBoss");
    ASSERT_NE(templ, nullptr);
    auto tree = templ->Build();
    ASSERT_NE(tree, nullptr);
    GameObject* root = world->Adopt(std::move(tree));
    auto* body = root->GetComponent<game::TankBossBody>();
    ASSERT_NE(body, nullptr);
    // At 7 units, inside the reach of 10, so the first volley can follow as soon as the target is
    // chosen.
    SpawnDummy(1, {0, 7});
    Seconds(2.1f);
    EXPECT_EQ(body->TeamNumber, 2);
    EXPECT_EQ(body->cannons.size(), 5u) << "three on the turret, one on each side";
    EXPECT_EQ(BulletsFired(), 5);
}
