/*
 * Steps a small world to show that an object with PrivateCanvas leaves its parent for the scene on
 * the first frame, then keeps its authored offset from that former parent while its own rotation
 * is held at zero. Both tests move and turn the unit, step once and compare positions, then
 * destroy the unit and expect the canvas to go too. The first builds the two objects by hand with
 * plain numbers; the second takes them from the boss templates through BossBody::privateCanvas and
 * also checks the health slider.
 */
#include "game/menus/private_canvas.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "game/units/boss/boss_body.h"

namespace game {
namespace {

TEST(PrivateCanvas, FollowsItsUnitInPositionOnlyAndGoesWithIt) {
    engine::LogCapture quiet;
    engine::Engine world;
    engine::GameObject* unit = world.CreateObject("Unit");
    unit->transform.SetPosition({5, 5});
    unit->transform.SetRotation(90.0f);
    engine::GameObject* bar = world.CreateObject("Bar", unit);
    // An offset turned by the unit's 90 degrees would put the bar beside it; the expected (5, 6.5)
    // is (5, 5) plus (0, 1.5) left unturned.
    bar->transform.localPosition = {0, 1.5f};
    bar->transform.SetRotation(90.0f);
    bar->AddComponent<PrivateCanvas>();
    world.Step(0.02f);
    EXPECT_EQ(bar->GetParent(), nullptr);
    EXPECT_EQ(bar->transform.GetPosition(), engine::Vector2(5, 6.5f))
        << "above the unit from the first frame";
    unit->transform.SetPosition({-2, 3});
    unit->transform.SetRotation(180.0f);
    world.Step(0.02f);
    EXPECT_EQ(bar->transform.GetPosition(), engine::Vector2(-2, 4.5f))
        << "the offset does not turn with the unit";
    EXPECT_FLOAT_EQ(bar->transform.GetRotation(), 0.0f) << "upright, though the unit faced left when it came";
    // The reference turns false once the object is gone, which the raw pointer could not tell. The
    // bar is no longer the unit's child here, so destroying the unit does not reach it through the
    // hierarchy.
    engine::Ref<engine::GameObject> kept(bar);
    world.Destroy(unit);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each shipped boss carries its health bar on a canvas of its own: upright above the boss
// wherever it drives and however it turns, full at first, going with the boss.
TEST(PrivateCanvas, EveryShippedBossesBarStandsAboveItAndGoesWithIt) {
    for (const char* path :
         {"Bosses/Tanks/TankBoss", "Bosses/Ships/ShipBoss", "Bosses/Soldiers/SoldierBoss"}) {
        SCOPED_TRACE(path);
        engine::LogCapture quiet;
        engine::Engine world;
        auto templ = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(templ, nullptr);
        engine::GameObject* boss = world.Adopt(templ->Build());
        ASSERT_NE(boss, nullptr);
        boss->transform.SetPosition({3, -2});
        auto* body = boss->GetComponent<BossBody>();
        ASSERT_NE(body, nullptr);
        engine::GameObject* canvas = body->privateCanvas.Get();
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(canvas->GetComponent<PrivateCanvas>(), nullptr);
        // Read before the first step, while the canvas is still the boss's child: once it has no
        // parent, its local position is its place in the world.
        const engine::Vector2 offset = canvas->transform.localPosition;
        EXPECT_GT(offset.y, 0.5f) << "the bar is authored above the boss";
        boss->transform.SetRotation(-90.0f);  // it came in facing right
        world.Step(0.02f);

        EXPECT_EQ(canvas->GetParent(), nullptr) << "it left the boss for the scene";
        EXPECT_FLOAT_EQ(canvas->transform.GetRotation(), 0.0f) << "it reads left to right from the start";
        boss->transform.SetPosition({-4, 1});
        boss->transform.SetRotation(135.0f);
        world.Step(0.02f);
        const engine::Vector2 at = canvas->transform.GetPosition(),
                              want = boss->transform.GetPosition() + offset;
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.y, want.y, 1e-3f);
        EXPECT_FLOAT_EQ(canvas->transform.GetRotation(), 0.0f) << "the bar stays upright";

        auto* slider = canvas->GetComponent<engine::Slider>();
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->value(), 1.0f);
        // The canvas has already left the boss here, so the slider has to follow the health
        // without being below the boss in the hierarchy.
        body->ReduceHP(body->FullHP() / 2, 1);
        EXPECT_NEAR(slider->value(), 0.5f, 1e-4f) << "the bar still shows the boss's health";

        engine::Ref<engine::GameObject> kept(canvas);
        world.Destroy(boss);
        world.Step(0.02f);
        world.Step(0.02f);
        EXPECT_FALSE(kept) << "the bar goes with its boss";
    }
}

}  // namespace
}  // namespace game
