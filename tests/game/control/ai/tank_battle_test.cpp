/*
 * Plays out longer tank fights in a walled field to check route finding and the relative strength
 * of the difficulties. Both tests put up the walls first, then the grid, then the tanks, and
 * advance one step at a time so that they can stop at the first bullet or the first loss. Results
 * are taken from positions, bullet counts and which tank still exists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/control/ai/ai_fixture.h"
#include "game/control/ai/tank_easy_ai.h"
#include "game/control/ai/tank_hard_ai.h"
#include "game/control/ai/tank_medium_ai.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"

using engine::GameObject;
using engine::Vector2;

namespace {

/// Whole fights on a walled field with a path-finding grid, stepped with fixed seeds.
struct TankBattleTest : aitest::AIFixture {
    /// A field 30 x 30 centred on the origin with its border walls.
    void Field() {
        // The walls are one unit thick and centred at 15.5, so their inner faces lie at 15. Their
        // length of 32 closes the corners.
        Wall({0, 15.5f}, {32, 1});
        Wall({0, -15.5f}, {32, 1});
        Wall({15.5f, 0}, {1, 32});
        Wall({-15.5f, 0}, {1, 32});
    }
    static float Health(GameObject* unit) {
        auto* body = unit ? unit->GetComponent<game::TankBody>() : nullptr;
        return body ? body->TankData->HP.Value : 0.0f;
    }
};

}  // namespace

TEST_F(TankBattleTest, DrivesAroundAWallToReachItsTarget) {
    Field();
    // A long wall right between the tank and its enemy, open at both ends.
    Wall({0, 0}, {20, 1});
    Grid({0, 0}, 30, 30);
    aitest::TankValues v;
    v.speed = 3.0f;
    auto* hunter = SpawnTank<game::TankEasyAI>(1, {0, -8}, 0.0f, v);
    aitest::TankValues dummy;
    dummy.hp = 1e6f;
    GameObject* enemy = SpawnDummy(2, {0, 8}, dummy);
    float widest = 0.0f;
    // The limit is 1000 steps, or twenty seconds; the first bullet ends the drive early.
    for (int i = 0; i < 20 * 50 && BulletsFired() == 0; ++i) {
        Steps(1);
        Vector2 p = hunter->transform().GetPosition();
        widest = std::max(widest, std::fabs(p.x));
        // The wall covers y from -0.5 to 0.5 and x from -10 to 10. The check adds 0.4 on either
        // side in y, so the tank's centre may not even come close to its face.
        ASSERT_FALSE(std::fabs(p.y) < 0.9f && std::fabs(p.x) < 10.0f) << "drove through the wall";
    }
    EXPECT_GT(BulletsFired(), 0) << "it reached a clear line of fire";
    EXPECT_GT(widest, 9.5f) << "around the end of the wall";
    EXPECT_GT(hunter->transform().GetPosition().y, 0.0f) << "on the enemy's side";
    EXPECT_EQ(hunter->target.Get(), enemy);
}

TEST_F(TankBattleTest, HardBeatsEasyMostOfTheTimeOneOnOne) {
    engine::LogCapture quiet;
    int hardWins = 0, easyWins = 0;
    const int fights = 12;
    for (int fight = 0; fight < fights; ++fight) {
        // Resetting the fixture by hand gives each fight a new world; the test framework itself
        // does so only once per test.
        TearDown();
        SetUp();
        Seed(1000 + fight);
        Field();
        Wall({0, 0}, {8, 1});
        Grid({0, 0}, 30, 30);
        aitest::TankValues v;
        v.hp = 60.0f;
        v.damage = 10.0f;
        v.speed = 2.5f;
        v.rotateSpeed = 3.0f;
        v.reload = 1.0f;
        // Sides alternate: the red side's values are cut, so each difficulty gets it half the time.
        int hardTeam = fight % 2 == 0 ? 1 : 2;
        int easyTeam = 3 - hardTeam;
        Vector2 a{-6, -12}, b{6, 12};
        // Start corners swap every two fights and teams every fight, so four fights cover all
        // combinations and twelve cover them three times.
        auto* hard = SpawnTank<game::TankHardAI>(hardTeam, fight % 4 < 2 ? a : b, 0.0f, v);
        auto* easy = SpawnTank<game::TankEasyAI>(easyTeam, fight % 4 < 2 ? b : a, 180.0f, v);
        // These references turn false once their tank is destroyed, which ends the loop and names
        // the loser. A fight still undecided after ninety seconds counts for neither side.
        engine::Ref<GameObject> hardRef(hard->gameObject()), easyRef(easy->gameObject());
        for (int i = 0; i < 90 * 50 && hardRef && easyRef; ++i) Steps(1);
        if (hardRef && !easyRef)
            ++hardWins;
        else if (easyRef && !hardRef)
            ++easyWins;
    }
    // Two thirds of twelve fights means at least eight wins.
    EXPECT_GE(hardWins, fights * 2 / 3) << "hard " << hardWins << ", easy " << easyWins;
    EXPECT_LT(easyWins, hardWins);
}
