/*
 * Places units by seeded random draws around a centre and measures the circle a unit fills. The
 * placement cases seed the generator, draw two offsets themselves to predict the first candidate,
 * then seed it again before calling the chooser. They therefore rely on x being drawn before y,
 * from the same range, with no other draw in front.
 */
#include "game/battle/spawn_spot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

using game::ChooseSpawnSpot;
using game::TakenSpot;

TEST(SpawnSpot, ALoneUnitTakesThePlainDraw) {
    engine::Random::InitState(11);
    float dx = engine::Random::Range(-2.5f, 2.5f);
    float dy = engine::Random::Range(-2.5f, 2.5f);
    engine::Random::InitState(11);
    // The one taken spot at (40, 40) is far beyond the two radii added together, so the first draw
    // must be accepted unchanged.
    engine::Vector2 spot = ChooseSpawnSpot({-20, 3}, 2.5f, 1.0f, {{{40, 40}, 1.0f}});
    EXPECT_EQ(spot, engine::Vector2(-20 + dx, 3 + dy));
}

TEST(SpawnSpot, ASpotOnTopOfAnotherUnitIsDrawnAgain) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        float dx = engine::Random::Range(-2.5f, 2.5f);
        float dy = engine::Random::Range(-2.5f, 2.5f);
        // Someone stands exactly where the first draw falls.
        engine::Random::InitState(seed);
        std::vector<TakenSpot> taken{{{dx, dy}, 1.0f}};
        engine::Vector2 spot = ChooseSpawnSpot({0, 0}, 2.5f, 1.0f, taken);
        // Both radii are 1, so centres must lie at least 1 + 1 = 2 apart, while each offset still
        // stays within 2.5 of the centre.
        EXPECT_GE((spot - taken[0].position).Magnitude(), 2.0f);
        EXPECT_LE(std::abs(spot.x), 2.5f);
        EXPECT_LE(std::abs(spot.y), 2.5f);
    }
}

TEST(SpawnSpot, AFullSquareStillGivesASpotInsideIt) {
    std::vector<TakenSpot> taken;
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y) taken.push_back({{float(x) * 1.25f, float(y) * 1.25f}, 2.0f});
    engine::Random::InitState(5);
    engine::Vector2 spot = ChooseSpawnSpot({10, 10}, 2.5f, 2.0f, taken);
    EXPECT_LE(std::abs(spot.x - 10), 2.5f);
    EXPECT_LE(std::abs(spot.y - 10), 2.5f);
}

TEST(SpawnSpot, FootprintIsTheCircleRoundTheSolidColliders) {
    struct Case {
        const char* name;
        engine::Vector2 box;  // zero: no box
        float circle;         // zero: no circle
        bool trigger;
        float scale;
        // The box's half sides 0.4 and 0.95 give a corner distance of about 1.03, and scale 2
        // doubles it to about 2.06. A trigger does not count, so that case gets the same 0.5 as a
        // unit with no collider.
        float radius;
    } cases[] = {
        {"nothing solid", {0, 0}, 0.0f, false, 1.0f, 0.5f},
        {"a hull", {0.8f, 1.9f}, 0.0f, false, 1.0f, std::hypot(0.4f, 0.95f)},
        {"a scaled hull", {0.8f, 1.9f}, 0.0f, false, 2.0f, 2.0f * std::hypot(0.4f, 0.95f)},
        {"a round body", {0, 0}, 0.7f, false, 1.0f, 0.7f},
        {"only a trigger", {3, 3}, 0.0f, true, 1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine world;
        engine::GameObject* unit = world.CreateObject("Unit");
        unit->transform.localScale = {c.scale, c.scale};
        if (c.box.x > 0) {
            auto* box = unit->AddComponent<engine::BoxCollider2D>();
            box->SetSize(c.box);
            box->SetIsTrigger(c.trigger);
        }
        if (c.circle > 0) unit->AddComponent<engine::CircleCollider2D>()->SetRadius(c.circle);
        EXPECT_NEAR(game::FootprintRadius(*unit), c.radius, 1e-5f);
    }
}
