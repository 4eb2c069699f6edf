/*
 * Checks random choice and chance against a seeded generator, so the draws repeat from run to run
 * and the frequency tolerances give a stable result.
 */
#include "game/runtime/ranger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"

using game::Varnok::Ranger;

TEST(Ranger, ChooseOfOneOrNoElementsDrawsNothing) {
    engine::Random::InitState(7);
    const std::vector<std::string> one = {"only"};
    const std::vector<std::string> none;
    EXPECT_EQ(Ranger::Choose(one), "only");
    EXPECT_EQ(Ranger::Choose(none), "");
    // A choice without alternatives must not use up a random number, or it would shift every later
    // draw of a seeded run.
    EXPECT_EQ(engine::Random::Draws(), 0u);
}

TEST(Ranger, ChooseReachesEveryElementUniformly) {
    engine::Random::InitState(11);
    const std::vector<int> items = {0, 1, 2, 3};
    int seen[4] = {};
    for (int i = 0; i < 4000; ++i) ++seen[Ranger::Choose(items)];
    for (int count : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST(Ranger, ChanceIsProbabilityOverRange) {
    engine::Random::InitState(3);
    int hits30 = 0, hits0 = 0, hitsOneInNine = 0;
    for (int i = 0; i < 9000; ++i) {
        hits30 += Ranger::Chance(30, 100);
        hits0 += Ranger::Chance(0, 100);
        hitsOneInNine += Ranger::Chance(1, 9);
    }
    // 9000 tries at 30 in 100 give about 2700 hits, and 1 in 9 gives about 1000.
    EXPECT_NEAR(hits30, 2700, 200);
    EXPECT_EQ(hits0, 0);
    EXPECT_NEAR(hitsOneInNine, 1000, 150);
}
