// Sweeps the shipped battlefield objects: the power-up carrier and power-up the modes send, and
// the glass, walls, barrels and trains the maps place.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/map_loading_script.h"
#include "game/runtime/resources_manager.h"
#include "game/units/obstacles/breakable_obstacle.h"
#include "game/units/obstacles/crackable_obstacle.h"
#include "game/units/obstacles/dangerzone_destroyer.h"
#include "game/units/obstacles/explodable_obstacle.h"
#include "game/units/obstacles/feature_vehicle.h"
#include "game/units/obstacles/vehicle_spawner.h"
#include "game/units/power_ups/power_up.h"
#include "game/units/power_ups/power_up_dropper.h"

namespace {

using engine::GameObject;
using engine::Resources;

// Points the resource root at the shipped data for the length of a case and puts the previous root
// back afterwards, so other tests in the same process are not affected.
class BattlefieldObjectsSweep : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = Resources::Root();
        Resources::SetRoot(Resources::DefaultRoot());
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }
    // Returns an owned tree outside any world, or null for a null template. Loader errors are
    // added as failures without stopping, so a case reports them all, and callers must assert on
    // the result before using it.
    static std::unique_ptr<GameObject> Build(const std::shared_ptr<engine::Template>& t) {
        if (!t) return nullptr;
        std::vector<std::string> errors;
        auto tree = engine::BuildDetached(*t, errors);
        for (const std::string& e : errors) ADD_FAILURE() << e;
        return tree;
    }
    std::string oldRoot;
    engine::LogCapture quiet;
};

TEST_F(BattlefieldObjectsSweep, TheCarrierAndThePowerUpAreShipped) {
    auto found = Resources::FindAllOfType<game::ResourcesManager>();
    // A fatal check, because the lines below read the first entry and would be undefined on an
    // empty list.
    ASSERT_EQ(found.size(), 1u);
    auto carrier = Build(found.front()->TankPowerDropper);
    ASSERT_NE(carrier, nullptr);
    EXPECT_NE(carrier->GetComponent<game::PowerUpDropper>(), nullptr);
    auto power = Build(found.front()->PowerUpObject);
    ASSERT_NE(power, nullptr);
    EXPECT_NE(power->GetComponent<game::PowerUp>(), nullptr);
    auto* trigger = power->GetComponent<engine::Collider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger()) << "bodies touch it, nothing is stopped by it";
    EXPECT_NE(power->GetComponentInChildren<engine::SpriteRenderer>(true), nullptr);
}

TEST_F(BattlefieldObjectsSweep, MapsPlaceTheirObjectsInsideTheGridAndAwayFromTheSpawners) {
    // Goes up once for each train spawner on a tank map. The train checks sit inside a loop that
    // may have nothing to visit, so the final check on this count makes sure they ran at least
    // once.
    int tankMapsWithTrains = 0;
    for (const auto& game : game::AbstractMinigame::GetAllGames()) {
        for (const auto& map : game->GetAllMaps()) {
            SCOPED_TRACE(map->GetPath());
            auto tree = Build(map);
            ASSERT_NE(tree, nullptr);
            auto* script = tree->GetComponentInChildren<game::MapLoadingScript>(true);
            ASSERT_NE(script, nullptr);
            std::map<std::string, int> kinds;
            // Collects glass, walls and barrels alike, so the placement rules below are written
            // once for the three kinds. The pointers belong to the tree and are valid only within
            // this pass.
            std::vector<GameObject*> placed;
            for (auto* o : tree->GetComponentsInChildren<game::BreakableObstacle>(true)) {
                ++kinds["glass"];
                placed.push_back(o->gameObject());
                auto* c = o->gameObject()->GetComponent<engine::Collider2D>();
                EXPECT_TRUE(c && c->isTrigger()) << "shells fly on through glass";
                EXPECT_TRUE(o->particles) << "its shards";
            }
            for (auto* o : tree->GetComponentsInChildren<game::CrackableObstacle>(true)) {
                ++kinds["wall"];
                placed.push_back(o->gameObject());
                EXPECT_TRUE(o->cracked.found) << "its cracked picture";
            }
            std::vector<game::ExplodableObstacle*> barrels =
                tree->GetComponentsInChildren<game::ExplodableObstacle>(true);
            for (auto* o : barrels) {
                ++kinds["barrel"];
                placed.push_back(o->gameObject());
            }
            // The grid is centred on the pathfinder position and reaches half its node count times
            // the node size each way: 40 nodes of size 0.5 would reach 10 to either side. The
            // comparison is strict, so a point on the edge counts as outside.
            auto inGrid = [&](engine::Vector2 p) {
                engine::Vector2 c = game->PathfinderPos();
                return std::abs(p.x - c.x) <
                           0.5f * game->PathfinderGridWidth() * game->PathfinderNodeSize() &&
                       std::abs(p.y - c.y) < 0.5f * game->PathfinderGridHeight() * game->PathfinderNodeSize();
            };
            for (GameObject* o : placed) {
                engine::Vector2 p = o->transform.GetPosition();
                EXPECT_TRUE(inGrid(p)) << o->name;
                // An object must stand more than 4 units from each spawner, measured centre to
                // centre. A missing spawner is passed over here instead of being dereferenced.
                for (const auto& s : {script->SpawnerBlue, script->SpawnerRed, script->SpawnerOutsider})
                    if (s)
                        EXPECT_GT(engine::Vector2::Distance(p, s->transform.GetPosition()), 4.0f) << o->name;
            }
            // Looking up a kind that was never counted inserts it with 0, so a map without barrels
            // fails here instead of being skipped.
            EXPECT_GT(kinds["barrel"], 0) << "every map has something that explodes";

            for (auto* spawner : tree->GetComponentsInChildren<game::VehicleSpawner>(true)) {
                // The spawner holds only a template, so the train is built on its own to inspect
                // its parts.
                auto train = Build(spawner->vehicle);
                ASSERT_NE(train, nullptr);
                auto* vehicle = train->GetComponent<game::FeatureVehicle>();
                ASSERT_NE(vehicle, nullptr);
                EXPECT_NE(train->GetComponent<game::DangerzoneDestroyer>(), nullptr);
                auto* rb = train->GetComponent<engine::Rigidbody2D>();
                ASSERT_NE(rb, nullptr);
                EXPECT_EQ(rb->bodyType(), engine::RigidbodyType2D::Kinematic) << "it is never stopped";
                // It runs from outside the map right across it within its lifetime.
                engine::Vector2 start = spawner->transform().GetPosition();
                // A spawner rotation of 0 heads straight up. The distance covered is speed times
                // lifetime, so speed 10 over 6 seconds ends 60 units from the start.
                engine::Vector2 heading = engine::Vector2::Up().Rotated(spawner->rotationZ);
                engine::Vector2 end = start + heading * (vehicle->speed * vehicle->lifetime);
                // Both ends must be outside the grid and the midpoint inside, which proves that
                // the straight run enters and leaves. As only the midpoint is sampled, moving a
                // spawner, or changing speed or lifetime, can fail this even when the track still
                // clips the grid.
                EXPECT_FALSE(inGrid(start));
                EXPECT_FALSE(inGrid(end));
                EXPECT_TRUE(inGrid(start + (end - start) * 0.5f));
                EXPECT_LT(vehicle->lifetime, spawner->timeOffset) << "one train on the track at a time";
                if (game->GetGameType() == game::GameType::Tanks) ++tankMapsWithTrains;
            }
        }
    }
    EXPECT_GE(tankMapsWithTrains, 1);
}

}  // namespace
