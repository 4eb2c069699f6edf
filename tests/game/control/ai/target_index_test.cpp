// The target grid answers every search exactly as a pass over the team lists does: the same
// unit, the same one among equals, the same lists for the random picks.

#include "game/control/ai/target_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_manager.h"
#include "game/battle/team.h"
#include "game/control/ai/ai_targets.h"
#include "game/units/tank_body.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The search the grid replaces: every present unit of every listed team, in list order, the
/// first of equals kept.
GameObject* FullSearch(Vector2 from, const GameObject* self, const std::vector<int>& teams, float limit) {
    GameObject* chosen = nullptr;
    float best = std::numeric_limits<float>::infinity();
    std::vector<GameObject*> units;
    for (int n : teams) {
        game::AITargets::LiveUnitsOf(n, units);
        for (GameObject* u : units) {
            if (u == self) continue;
            const float d = (u->transform.GetPosition() - from).SqrMagnitude();
            if (d <= limit * limit && d < best) {
                best = d;
                chosen = u;
            }
        }
    }
    return chosen;
}

struct TargetIndexTest : ::testing::Test {
    std::unique_ptr<engine::Engine> owned = std::make_unique<engine::Engine>();
    game::Team teams[3];
    std::vector<game::Team*> saved;
    game::TargetIndex index;

    void SetUp() override {
        engine::Random::InitState(5);
        saved = game::BattleManager::AllTeams;
        game::BattleManager::AllTeams = {&teams[0], &teams[1], &teams[2]};
    }
    void TearDown() override {
        owned.reset();
        game::BattleManager::AllTeams = saved;
    }

    GameObject* Unit(int team, Vector2 pos) {
        GameObject* u = owned->CreateObject("unit");
        u->transform.localPosition = pos;
        teams[team].TeamList.emplace_back(u);
        return u;
    }
    /// A unit with a body, which joins its team's list itself when it starts.
    game::TankBody* Body(int team, Vector2 pos) {
        auto tree = GameObject::Create("body");
        tree->transform.localPosition = pos;
        auto* body = tree->AddComponent<game::TankBody>();
        body->TeamNumber = team;
        body->SetUnitData(nullptr);
        owned->Adopt(std::move(tree));
        return body;
    }

    /// Every searcher and probe point against every team list and range: the grid and the full
    /// search must agree.
    void ExpectSameAnswers(const std::vector<Vector2>& probes, const std::vector<float>& limits) {
        index.Refresh();
        const std::vector<std::vector<int>> lists = {{0, 2}, {2, 0}, {1}, {0, 1, 2}, {2, 2}, {7, -1, 2}, {}};
        std::vector<std::pair<Vector2, const GameObject*>> from;
        for (Vector2 p : probes) from.push_back({p, nullptr});
        for (auto& team : teams)
            for (auto& ref : team.TeamList)
                if (GameObject* u = ref.Get()) from.push_back({u->transform.GetPosition(), u});
        int compared = 0;
        for (auto& [p, self] : from)
            for (const auto& list : lists)
                for (float limit : limits) {
                    GameObject* expected = FullSearch(p, self, list, limit);
                    GameObject* got = index.Closest(p, self, list, limit);
                    if (got != expected) {
                        ADD_FAILURE() << "from (" << p.x << ", " << p.y << ") limit " << limit << " teams "
                                      << list.size() << ": grid " << got << ", full search " << expected;
                        return;
                    }
                    ++compared;
                }
        EXPECT_GT(compared, 0);
        std::vector<GameObject*> live;
        for (int t = -1; t < game::TargetIndex::MaxTeams + 1; ++t) {
            game::AITargets::LiveUnitsOf(t, live);
            EXPECT_EQ(index.Units(t), live) << "team " << t;
        }
    }
};

}  // namespace

TEST_F(TargetIndexTest, AgreesWithTheFullSearchOnEveryLayout) {
    struct Case {
        const char* name;
        int perTeam;
        float spread;
        bool lattice;  // whole-number places: units on cell edges and many equal distances
        bool line;     // all on one row
    };
    const Case cases[] = {
        {"no units", 0, 10, false, false},
        {"one unit", 1, 10, false, false},
        {"scattered", 60, 40, false, false},
        {"packed", 80, 3, false, false},
        {"on a lattice", 50, 8, true, false},
        {"a lattice of more cells than the grid has", 120, 600, true, false},
        {"a line", 30, 20, false, true},
        {"all on one spot", 20, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& team : teams) team.TeamList.clear();
        owned.reset();
        owned = std::make_unique<engine::Engine>();
        for (int t = 0; t < 3; ++t)
            for (int i = 0; i < c.perTeam; ++i) {
                float x = engine::Random::Range(-c.spread, c.spread);
                float y = c.line ? 0.0f : engine::Random::Range(-c.spread, c.spread);
                if (c.lattice) {
                    x = std::round(x);
                    y = std::round(y);
                }
                Unit(t, {x, y});
            }
        owned->Step(0.02f);
        index.Refresh();
        std::vector<Vector2> probes = {{0, 0}, {1e4f, -1e4f}, {-c.spread - 5, 0}};
        // The corners and edge midpoints of cells.
        const Vector2 o = index.Origin(), cell = index.CellSize();
        for (int y = 0; y <= std::min(index.Rows(), 6); ++y)
            for (int x = 0; x <= std::min(index.Columns(), 6); ++x) {
                probes.push_back({o.x + float(x) * cell.x, o.y + float(y) * cell.y});
                probes.push_back({o.x + (float(x) + 0.5f) * cell.x, o.y + float(y) * cell.y});
            }
        ExpectSameAnswers(probes, {Unlimited, 0.0f, 1.0f, 2.5f, 4.0f});
    }
}

TEST_F(TargetIndexTest, AnIndexNeverBuiltFindsNothing) {
    GameObject* me = Unit(1, {0, 0});
    Unit(2, {1, 0});
    EXPECT_EQ(index.Closest({0, 0}, me, {2}), nullptr);
    EXPECT_TRUE(index.Units(2).empty());
}

TEST_F(TargetIndexTest, LeavesOutTheDeadTheGoneAndTheSearcher) {
    GameObject* me = Unit(1, {0, 0});
    game::TankBody* dying = Body(2, {1, 0});
    game::TankBody* alive = Body(2, {3, 0});
    GameObject* gone = Unit(2, {0.5f, 0.5f});
    Unit(0, {-4, 0});
    owned->Step(0.02f);  // the bodies join their team when they start
    ExpectSameAnswers({{1, 0}, {2, 0}}, {Unlimited, 2.0f});
    EXPECT_EQ((index.Refresh(), index.Closest({0, 0}, me, {2})), gone);
    owned->Destroy(gone);
    owned->Step(0.02f);
    EXPECT_EQ((index.Refresh(), index.Closest({0, 0}, me, {2})), dying->gameObject());
    // Killed in the middle of a frame: the next search, in the same frame, no longer finds it.
    dying->ReduceHP(1e6f, 0);
    EXPECT_EQ((index.Refresh(), index.Closest({0, 0}, me, {2})), alive->gameObject());
    ExpectSameAnswers({{1, 0}}, {Unlimited, 1.0f});
    // The searcher is never its own target, even where its team is searched.
    EXPECT_EQ(index.Closest({0, 0}, me, {1}), nullptr);
}

TEST_F(TargetIndexTest, FollowsUnitsThatMoveAndListsThatChange) {
    GameObject* me = Unit(1, {0, 0});
    GameObject* a = Unit(2, {2, 0});
    GameObject* b = Unit(2, {6, 0});
    owned->Step(0.02f);
    index.Refresh();
    EXPECT_EQ(index.Closest({0, 0}, me, {2}), a);
    // A new physics step or frame builds anew, so units that moved are found where they are.
    a->transform.localPosition = {9, 9};
    owned->Step(0.02f);
    index.Refresh();
    EXPECT_EQ(index.Closest({0, 0}, me, {2}), b);
    // A unit added to a list between two searches of one frame is seen by the second.
    GameObject* c = Unit(2, {1, 1});
    index.Refresh();
    EXPECT_EQ(index.Closest({0, 0}, me, {2}), c);
    // So is one taken out of a list and another put in its place, the list the same size.
    teams[2].TeamList.pop_back();
    index.MarkChanged();
    GameObject* d = Unit(2, {0, 1.5f});
    index.Refresh();
    EXPECT_EQ(index.Closest({0, 0}, me, {2}), d);
}
