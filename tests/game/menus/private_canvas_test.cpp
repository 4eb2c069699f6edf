#include "game/menus/private_canvas.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

TEST(PrivateCanvas, FollowsItsUnitInPositionOnlyAndGoesWithIt) {
    engine::LogCapture quiet;
    engine::Engine world;
    engine::GameObject* unit = world.CreateObject("Unit");
    unit->transform.SetPosition({5, 5});
    unit->transform.SetRotation(90.0f);
    engine::GameObject* bar = world.CreateObject("Bar", unit);
    bar->transform.localPosition = {0, 1.5f};
    bar->transform.SetRotation(90.0f);
    bar->AddComponent<PrivateCanvas>();
    world.Step(0.02f);
    EXPECT_EQ(bar->GetParent(), nullptr);
    unit->transform.SetPosition({-2, 3});
    unit->transform.SetRotation(180.0f);
    world.Step(0.02f);
    EXPECT_EQ(bar->transform.GetPosition(), engine::Vector2(-2, 4.5f))
        << "the offset does not turn with the unit";
    EXPECT_FLOAT_EQ(bar->transform.GetRotation(), 90.0f);
    engine::Ref<engine::GameObject> kept(bar);
    world.Destroy(unit);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace game
