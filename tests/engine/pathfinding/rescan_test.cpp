#include <gtest/gtest.h>

#include "engine/pathfinding/pathfinder.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/engine.h"

using namespace engine;

namespace {

struct RescanTest : ::testing::Test {
    Engine world;
    Pathfinder* finder = nullptr;

    void SetUp() override {
        finder = world.CreateObject("A*")->AddComponent<Pathfinder>();
        finder->Graph().SetCenter({5, 5});
        finder->Graph().SetDimensions(10, 10, 1.0f);  // node (x, y) centred on (x + 0.5, y + 0.5)
    }
    BoxCollider2D* Wall(Vector2 at, Vector2 size) {
        GameObject* o = world.CreateObject("Wall");
        o->transform.localPosition = at;
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    }
    int Blocked() const { return finder->Graph().NodeCount() - finder->Graph().WalkableCount(); }
};

}  // namespace

TEST_F(RescanTest, OnlyTheNodesUnderTheAreaAreScannedAgain) {
    BoxCollider2D* a = Wall({3.5f, 5}, {1, 6});  // column 3, rows 2 to 7
    BoxCollider2D* b = Wall({7.5f, 5}, {1, 6});  // column 7
    finder->ScanWithPhysics();
    ASSERT_EQ(Blocked(), 12);
    Rect aArea = a->bounds();

    // Both walls go, but only the first one's area is scanned: the second stays blocked.
    a->SetEnabled(false);
    b->SetEnabled(false);
    finder->Rescan(aArea);
    EXPECT_EQ(Blocked(), 6);
    EXPECT_TRUE(finder->Graph().IsWalkable(3, 4));
    EXPECT_FALSE(finder->Graph().IsWalkable(7, 4));
    // The moves into the freed nodes come back with them, diagonals included.
    EXPECT_NE(finder->Graph().Connections(finder->Graph().NodeIndex(2, 4)) & (1u << 0), 0u);
    EXPECT_NE(finder->Graph().Connections(finder->Graph().NodeIndex(2, 3)) & (1u << 4), 0u);

    // An area that pokes out of the grid or lies beyond it changes nothing it should not.
    b->SetEnabled(true);
    finder->Rescan({-20, -20, 5, 5});
    EXPECT_EQ(Blocked(), 6);
    finder->Rescan({6.2f, -3, 2, 30});
    EXPECT_EQ(Blocked(), 6) << "the second wall is back, and its column is blocked again";
    EXPECT_FALSE(finder->Graph().IsWalkable(7, 4));
}
