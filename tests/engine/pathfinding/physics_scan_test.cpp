/*
 * Checks which colliders in the physics world block grid nodes when a Pathfinder scans, and that
 * routes respect the result. Each test places objects, scans, and then reads the graph or computes
 * a route at once, without stepping the world. A scan reads the colliders as they stand, so
 * objects have to be placed before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/pathfinding/pathfinder.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace {

struct PhysicsScanTest : ::testing::Test {
    Engine world;
    Pathfinder* finder = nullptr;

    void SetUp() override {
        finder = world.CreateObject("A*")->AddComponent<Pathfinder>();
        finder->Graph().SetCenter({5, 5});
        finder->Graph().SetDimensions(10, 10, 1.0f);  // node (x, y) centred on (x + 0.5, y + 0.5)
    }
    GameObject* Place(const char* name, Vector2 at, float rotation = 0) {
        GameObject* o = world.CreateObject(name);
        o->transform.localPosition = at;
        o->transform.localRotation = rotation;
        return o;
    }
    // The size is the full width and height, and the rotation is in degrees.
    BoxCollider2D* Box(const char* name, Vector2 at, Vector2 size, float rotation = 0) {
        auto* c = Place(name, at, rotation)->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    // Collects the blocked nodes as a set, so one comparison catches missing and extra nodes
    // alike.
    std::set<std::pair<int, int>> Blocked() const {
        std::set<std::pair<int, int>> out;
        const GridGraph& g = finder->Graph();
        for (int y = 0; y < g.Depth(); ++y)
            for (int x = 0; x < g.Width(); ++x)
                if (!g.IsWalkable(x, y)) out.insert({x, y});
        return out;
    }
};

}  // namespace

TEST_F(PhysicsScanTest, StaticSolidCollidersBlockAndMovingOrTriggerOnesDoNot) {
    Box("Wall", {3.5f, 5}, {1, 6});  // exactly column 3, rows 2 to 7; columns 2 and 4 only touch it
    Place("Rock", {7.5f, 7.5f})->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    Box("Crate", {1.5f, 8.5f}, {1, 1}, 45);  // a diamond reaching into its four straight neighbours

    GameObject* post = Place("Post", {1.5f, 1.5f});
    post->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    post->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});

    GameObject* tank = Place("Tank", {6.5f, 1.5f});
    tank->AddComponent<Rigidbody2D>();
    tank->AddComponent<CircleCollider2D>();
    GameObject* train = Place("Train", {8.5f, 1.5f});
    train->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    train->AddComponent<BoxCollider2D>();
    Box("Zone", {5.5f, 0.5f}, {1, 1})->SetIsTrigger(true);

    finder->Scan();  // no query set: the physics world decides

    // The turned crate reaches about 0.71 from its centre (1.5, 8.5), to x = 2.21 for example, so
    // it enters the four straight neighbours by about 0.21 but misses the diagonal ones. The nodes
    // of Tank, Train and Zone are absent.
    std::set<std::pair<int, int>> expected = {{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {7, 7},
                                              {1, 1}, {1, 8}, {0, 8}, {2, 8}, {1, 7}, {1, 9}};
    EXPECT_EQ(Blocked(), expected);
}

TEST_F(PhysicsScanTest, RoutesGoAroundScannedWalls) {
    Box("Wall", {5.5f, 4}, {1, 8});  // column 5, rows 0 to 7: the way is over the top
    finder->ScanWithPhysics();
    Path p;
    p.startPoint = {2.5f, 0.5f};
    p.endPoint = {8.5f, 0.5f};
    // Fills the path before returning, so no frame has to run.
    finder->ComputeNow(p);
    ASSERT_EQ(p.state, PathCompleteState::Complete) << p.errorLog;
    bool overTheTop = false;
    for (Vector2 w : p.vectorPath) {
        // Row 8 has its centres at y = 8.5, so a waypoint above the wall passes this check and
        // also sets the flag.
        EXPECT_FALSE(w.x > 5 && w.x < 6 && w.y < 8) << "through the wall at (" << w.x << ", " << w.y << ")";
        overTheTop |= w.y > 8;
    }
    EXPECT_TRUE(overTheTop);
}

TEST_F(PhysicsScanTest, AnObstacleQueryReplacesThePhysicsWorld) {
    Box("Wall", {3.5f, 5}, {1, 10});
    // Blocks columns 8 and 9. Column 3 staying open shows that the query is used instead of the
    // colliders, not together with them.
    finder->SetObstacleQuery([](Vector2 c, float) { return c.x > 8; });
    finder->Scan();
    EXPECT_TRUE(finder->Graph().IsWalkable(3, 5));
    EXPECT_FALSE(finder->Graph().IsWalkable(9, 5));
}
