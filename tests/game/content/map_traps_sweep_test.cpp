// Sweeps every shipped map for traps: a spawner or power-up drop point with no room for the kind's
// largest unit, and edge walls that a hard push takes a unit through.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/camera_bounds_2d.h"
#include "game/battle/map_loading_script.h"

namespace {

using engine::GameObject;
using engine::Resources;
using engine::Vector2;

// Units are placed up to this far from their spawner.
constexpr float kSpawnRange = 2.5f;

/// The radius of a template's largest collider: a circle's radius, a box's half diagonal.
float FootprintOf(const std::shared_ptr<engine::Template>& t) {
    // No template, or one that does not build, counts as radius 0, which drops out when callers
    // take the largest.
    if (!t) return 0.0f;
    std::vector<std::string> errors;
    auto tree = engine::BuildDetached(*t, errors);
    if (!tree) return 0.0f;
    float r = 0.0f;
    for (auto* c : tree->GetComponentsInChildren<engine::CircleCollider2D>(true))
        r = std::max(r, c->radius());
    // Half the diagonal is the circle that holds the box however it is turned: a 3 by 4 box has a
    // diagonal of 5 and counts as 2.5.
    for (auto* b : tree->GetComponentsInChildren<engine::BoxCollider2D>(true))
        r = std::max(r, 0.5f * b->size().Magnitude());
    return r;
}

class MapTrapsSweep : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = Resources::Root();
        Resources::SetRoot(Resources::DefaultRoot());
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }

    /// What stands within radius of a point, units and triggers aside.
    static std::vector<std::string> SolidsNear(Vector2 p, float radius) {
        std::vector<std::string> hit;
        // Triggers are left out because they do not block a unit. Names are returned, not a count,
        // so that the failure can say what stands in the way.
        for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(p, radius))
            if (!c->isTrigger()) hit.push_back(c->gameObject()->name);
        return hit;
    }

    std::string oldRoot;
    engine::LogCapture quiet;
};

TEST_F(MapTrapsSweep, SpawnersAndDropPointsHaveRoomForTheLargestUnit) {
    for (const auto& game : game::AbstractMinigame::GetAllGames()) {
        float largest = FootprintOf(game->GetPrefab());
        // Bosses count too, as they enter through the outsiders' spawner. With a unit of 0.8 and a
        // boss of 1.5, every point on the kind's maps is measured for 1.5.
        for (const auto& boss : game->GetBosses()) largest = std::max(largest, FootprintOf(boss));
        // A footprint of 0 would shrink the circles below and let cramped points pass, so the case
        // stops instead.
        ASSERT_GT(largest, 0.0f);
        for (const auto& map : game->GetAllMaps()) {
            SCOPED_TRACE(map->GetPath());
            // A new world for each map, gone at the end of the pass, so one map's walls are not
            // found near the next map's points. It is made before Instantiate, which is not handed
            // a world.
            engine::Engine world;
            GameObject* root = engine::Instantiate(map);
            ASSERT_NE(root, nullptr);
            // The world runs one step before the overlap queries, so they are not asked about a
            // map that was only just created.
            world.Step(engine::Time::fixedDeltaTime);
            auto* script = root->GetComponentInChildren<game::MapLoadingScript>(true);
            ASSERT_NE(script, nullptr);
            struct Point {
                std::string name;
                GameObject* object;
                float room;
            };
            // A unit of radius 1.5 placed 2.5 from its spawner reaches out to 4.0, so that whole
            // circle has to be free of solids.
            std::vector<Point> points{
                {"blue spawner", script->SpawnerBlue.Get(), kSpawnRange + largest},
                {"red spawner", script->SpawnerRed.Get(), kSpawnRange + largest},
                {"outsiders' and boss spawner", script->SpawnerOutsider.Get(), kSpawnRange + largest}};
            // Here a unit only has to stand on the point itself, so the spawn range is left out
            // and 0.2 is added as a margin: radius 1.5 asks for 1.7.
            for (const auto& drop : script->DropPoints)
                points.push_back({"drop point", drop.Get(), largest + 0.2f});
            for (const Point& p : points) {
                ASSERT_NE(p.object, nullptr) << p.name;
                std::vector<std::string> hit = SolidsNear(p.object->transform.GetPosition(), p.room);
                EXPECT_TRUE(hit.empty()) << p.name << " " << p.object->name << " has "
                                         << (hit.empty() ? "" : hit.front()) << " within " << p.room;
            }
        }
    }
}

TEST_F(MapTrapsSweep, EdgeWallsHoldAHeavyUnitShovedAtThem) {
    for (const auto& game : game::AbstractMinigame::GetAllGames()) {
        float largest = FootprintOf(game->GetPrefab());
        for (const auto& boss : game->GetBosses()) largest = std::max(largest, FootprintOf(boss));
        for (const auto& map : game->GetAllMaps()) {
            SCOPED_TRACE(map->GetPath());
            engine::Engine world;
            GameObject* root = engine::Instantiate(map);
            ASSERT_NE(root, nullptr);
            auto* bounds = root->GetComponentInChildren<game::CameraBounds2D>(true);
            ASSERT_NE(bounds, nullptr);
            const Vector2 centre = bounds->transform().GetPosition() + bounds->offset;
            // The bound holds full sizes; a size of (40, 24) gives half (20, 12), the figures used
            // in the examples below.
            const Vector2 half = bounds->scaleBound * 0.5f;
            // Along each edge, three places; the unit starts just inside and is driven out hard,
            // first by a steady force, then by a blast's speed.
            const Vector2 outward[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const Vector2& out : outward) {
                // Swapping the components gives the direction along the edge, which holds only
                // because each outward direction lies on an axis: (1, 0) becomes (0, 1).
                const Vector2 along{out.y, out.x};
                // Pushing along x, the edge runs along y, so reach is 12 and depth 20; pushing
                // along y swaps them.
                const float reach = std::abs(out.x) > 0 ? half.y : half.x;
                const float depth = std::abs(out.x) > 0 ? half.x : half.y;
                for (float share : {-0.4f, 0.0f, 0.4f}) {
                    // With depth 20 and radius 1.5 the unit starts 16.5 out, its rim 2 short of
                    // the bound. A share of 0.4 on a reach of 12 moves it 4.8 along the edge.
                    Vector2 start = centre + out * (depth - 2.0f - largest) + along * (share * reach);
                    GameObject* unit = world.CreateObject("Shoved");
                    unit->transform.SetPosition(start);
                    auto* body = unit->AddComponent<engine::Rigidbody2D>();
                    body->SetGravityScale(0.0f);
                    body->SetMass(60.0f);
                    unit->AddComponent<engine::CircleCollider2D>()->SetRadius(largest);
                    for (int i = 0; i < 150; ++i) {
                        // The 60 repeats the mass set above, so the push is an acceleration of 400
                        // whatever the size; change both together. It is added again before each
                        // step to keep the force steady.
                        body->AddForce(out * 60.0f * 400.0f);
                        world.Step(engine::Time::fixedDeltaTime);
                    }
                    // Replaces whatever speed the long push left, so the blow is the same at each
                    // wall. The steps after it add no force.
                    body->SetVelocity(out * 80.0f);
                    for (int i = 0; i < 50; ++i) world.Step(engine::Time::fixedDeltaTime);
                    // Taken relative to the centre, so one absolute comparison serves both
                    // opposite edges. Both axes are checked, which also catches a unit that slid
                    // out round a corner.
                    Vector2 p = unit->transform.GetPosition() - centre;
                    EXPECT_TRUE(std::abs(p.x) < half.x && std::abs(p.y) < half.y)
                        << "shoved out towards (" << out.x << ", " << out.y << ") from " << start.x << ", "
                        << start.y << ": ended at " << unit->transform.GetPosition().x << ", "
                        << unit->transform.GetPosition().y;
                    world.Destroy(unit);
                    // Gives the removal a step to take effect before the next unit is made, so
                    // that the old one is not in its way.
                    world.Step(engine::Time::fixedDeltaTime);
                }
            }
        }
    }
}

}  // namespace
