/*
 * Pins down the arithmetic of a value that grows by a percentage per level, the price of its next
 * level, the stop at the maximum level and what is taken over from a loaded value. Writing the
 * level directly does not change the value: RecountValue, Upgrade or Clear brings it up to date.
 */
#include "game/units/upgradable_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

TEST(UpgradableValue, ValueCompoundsPerLevelInSinglePrecision) {
    struct Case {
        float defaultValue, increaser;
        bool reverse;
        int level;
        float expected;
    } cases[] = {
        {100, 10, false, 0, 100.0f},        {100, 10, false, 2, 100.0f * 1.21f},
        {100, 10, true, 2, 100.0f / 1.21f}, {50, 25, true, 1, 40.0f},  // 0.8 of the default
        {7.5f, 25, true, 0, 7.5f},          {1.8f, 4, true, 10, 1.8f * float(std::pow(1.04f, -10.0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.defaultValue << " +" << c.increaser << "% level " << c.level);
        UpgradableValue v(c.defaultValue, c.increaser, 10, 1, 20, c.reverse);
        v.SaveableValues.CurrentLevel = c.level;
        v.RecountValue();
        EXPECT_FLOAT_EQ(v.Value, c.expected);
    }
}

TEST(UpgradableValue, PriceGrowsPerLevelAndTruncates) {
    // The price is base + step * level with the fraction cut off: 100 + 12.5 * 3 = 137.5 gives
    // 137.
    UpgradableValue v(1, 1, 100, 12.5f, 2);
    EXPECT_EQ(v.GetUpgradePrice(), 100);
    v.SaveableValues.CurrentLevel = 3;  // past the maximum: the price does not look at it
    EXPECT_EQ(v.GetUpgradePrice(), 137);
    // 0.1 is not exact in single precision: 0.1f * 3 + 0 truncates to 0.
    UpgradableValue tiny(1, 1, 0, 0.1f, 9);
    tiny.SaveableValues.CurrentLevel = 3;
    EXPECT_EQ(tiny.GetUpgradePrice(), 0);
}

TEST(UpgradableValue, UpgradeStopsAtMaxLevel) {
    UpgradableValue v(10, 10, 5, 1, 2);
    EXPECT_TRUE(v.Upgrade());
    EXPECT_FLOAT_EQ(v.Value, 11.0f);
    EXPECT_TRUE(v.Upgrade());
    // The maximum is 2, so the third call is refused and the value stays at 10 * 1.1 * 1.1 = 12.1.
    EXPECT_FALSE(v.Upgrade());
    EXPECT_EQ(v.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(v.Value, 12.1f);
    v.Clear();
    EXPECT_EQ(v.CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(v.Value, 10.0f);
}

TEST(UpgradableValue, LoadDataFromTakesLevelOnlyAndIgnoresNothing) {
    UpgradableValue v(10, 10, 5, 1, 5);
    // Every setting differs from those of the receiver, and level 3 lies above this value's own
    // maximum of 1. Only the level crosses over.
    UpgradableValue loaded(999, 50, 1, 1, 1);
    loaded.SaveableValues.CurrentLevel = 3;
    v.LoadDataFrom(&loaded);
    EXPECT_EQ(v.CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(v.Value, 10.0f);  // not recounted here
    v.LoadDataFrom(nullptr);
    EXPECT_EQ(v.CurrentLevel(), 3);
}

}  // namespace
}  // namespace game
