// Numbers from outside data at the edges of what the fields hold: found by fuzzing the loaders.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/level_data.h"
#include "game/units/controller_pool.h"
#include "game/units/tank.h"
#include "game/units/upgradable_value.h"

namespace hardening {
namespace {

// One field for each range under test: a signed 32-bit int, an unsigned byte and a float. The JSON
// keys in the cases below match the names registered in Describe.
struct Numbers {
    int whole = 0;
    uint8_t small = 0;
    float real = 0.0f;
    static void Describe(engine::TypeDescriptor<Numbers>& d) {
        d.Field("whole", &Numbers::whole);
        d.Field("small", &Numbers::small);
        d.Field("real", &Numbers::real);
    }
};

TEST(LoaderLimits, NumbersTheFieldCannotHoldAreRefusedWithFileAndField) {
    struct Case {
        const char* json;
        bool ok;
    };
    // The first two rows sit on or just inside the limits, the rest go past them. Narrowed without
    // a check, 256 would become 0 in the byte, -1 would become 255, and 18446744073709551615 (2^64
    // - 1) would become -1 in the int. 1e39 and -1e300 fit a double but not a float, whose largest
    // value is about 3.4e38.
    const Case cases[] = {
        {R"({"whole": 2147483647, "small": 255, "real": 3.4e38})", true},
        {R"({"whole": -2147483648, "small": 0, "real": -3.4e38})", true},
        {R"({"whole": 2147483648})", false},
        {R"({"whole": -2147483649})", false},
        {R"({"whole": 18446744073709551615})", false},
        {R"({"small": 256})", false},
        {R"({"small": -1})", false},
        {R"({"real": 1e39})", false},
        {R"({"real": -1e300})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh record and context for each case, so an error from one row cannot count against
        // the next.
        Numbers n;
        engine::ReadContext ctx;
        // The JSON is parsed from a string here, so the file name that the error must repeat is
        // set by hand.
        ctx.file = "assets/Limits.json";
        engine::ReadRecord(engine::Json::parse(c.json), n, ctx);
        EXPECT_EQ(ctx.Ok(), c.ok);
        if (!c.ok) {
            EXPECT_NE(ctx.FirstError().find("assets/Limits.json"), std::string::npos) << ctx.FirstError();
            EXPECT_NE(ctx.FirstError().find("number out of range"), std::string::npos) << ctx.FirstError();
        }
    }
}

TEST(LoaderLimits, SavedValueLevelsStayInsideTheAuthoredRange) {
    // Health: 100, +5 % a level, 10 coins and +2 a level, ten levels.
    const game::UpgradableValue authored(100.0f, 5.0f, 10, 2.0f, 10);
    struct Case {
        int saved;
        int kept;
    };
    for (Case c : {Case{4, 4}, Case{10, 10}, Case{11, 10}, Case{std::numeric_limits<int>::max(), 10},
                   Case{-1, 0}, Case{std::numeric_limits<int>::min(), 0}}) {
        SCOPED_TRACE(c.saved);
        // Each case starts from a new copy of the authored value, since loading changes it. The
        // loaded value brings only a level; the limit of ten belongs to the authored side, so 11
        // comes back as 10 and -1 as 0.
        game::UpgradableValue value = authored;
        game::UpgradableValue loaded;
        loaded.SaveableValues.CurrentLevel = c.saved;
        value.LoadDataFrom(&loaded);
        value.RecountValue();
        EXPECT_EQ(value.CurrentLevel(), c.kept);
        EXPECT_TRUE(std::isfinite(value.Value));
    }
}

TEST(LoaderLimits, ReversedValueAtTheLowestIntLevelIsCountedWithoutOverflow) {
    // Reversed values count their level negated; the lowest int has no int negation.
    game::UpgradableValue reload(2.0f, 0.0f, 10, 1.0f, 10, true);
    // The level is written straight into the field, because LoadDataFrom would raise it to 0
    // first. Growth is 0 %, so the value stays 2 at whatever level is counted.
    reload.SaveableValues.CurrentLevel = std::numeric_limits<int>::min();
    reload.RecountValue();
    EXPECT_FLOAT_EQ(reload.Value, 2.0f);
}

TEST(LoaderLimits, UpgradePricesStopAtTheIntLimit) {
    const int most = std::numeric_limits<int>::max();
    // A new value still costs its base price of 5. The step of 1e30 counts only after an Upgrade,
    // and then takes the price far past an int.
    EXPECT_EQ(game::UpgradableValue(1.0f, 1.0f, 5, 1e30f, 10).GetUpgradePrice(), 5);
    game::UpgradableValue dear(1.0f, 1.0f, 5, 1e30f, 10);
    dear.Upgrade();
    EXPECT_EQ(dear.GetUpgradePrice(), most);
    EXPECT_EQ(game::UpgradableValue(1.0f, 1.0f, 0, -1e30f, 10).GetUpgradePrice(), 0);

    // The pointers lead to the tank's own values, so writing through them reprices the tank. Two
    // such prices would already overflow an int sum.
    game::Tank tank;
    for (game::UpgradableValue* v : tank.GetUpgradableValues())
        *v = game::UpgradableValue(1.0f, 1.0f, most, 0.0f, 10);
    EXPECT_EQ(tank.GetUpgradePrice(), most) << "five prices at the limit sum to the limit";
}

TEST(LoaderLimits, SavedCountersAtTheLimitStayThere) {
    const int most = std::numeric_limits<int>::max();
    // Ten short of the threshold, 400 points both overflow the experience and earn a level, while
    // the level and the threshold have no room left to grow.
    game::LevelData level{most, most - 10, most};
    level.AddExp(400);
    EXPECT_EQ(level.Level, most);
    EXPECT_EQ(level.NextLevelExp, most);

    game::GameProgressData progress;
    progress.AddCoins(most);
    progress.AddCoins(250);
    EXPECT_EQ(progress.GetCoins(), most);
    progress.AddGems(most);
    EXPECT_EQ(progress.GetGems(), most);
}

TEST(LoaderLimits, AThresholdBelowOneStillEndsTheLevelUps) {
    // A damaged save's threshold would otherwise shrink with every level and never be passed.
    for (int threshold : {0, -1000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(threshold);
        game::LevelData level{1, 0, threshold};
        level.AddExp(400);
        // Exact levels are left open. What must hold is that at least one level was gained, the
        // threshold is positive again and the remaining experience lies below it.
        EXPECT_GT(level.Level, 1);
        EXPECT_GE(level.NextLevelExp, 1);
        EXPECT_LT(level.CurrentExp, level.NextLevelExp);
    }
}

TEST(LoaderLimits, AnAuthoredPoolOfMillionsMakesAThousandAndSaysSo) {
    auto templ = engine::Template::Parse(R"({"name": "GreedyPool", "components": [{"type": "ControllerPool",
        "PoolsList": [{"tag": "Bullet", "templateObject": {"asset": "Game Pools/Items/Bullet"}, "Count": 20000000}]}]})",
                                         "GreedyPool.json");
    ASSERT_NE(templ, nullptr);
    // The capture has to exist before Instantiate, where the pool is filled and the error is
    // logged.
    engine::LogCapture log;
    engine::Engine world;
    engine::GameObject* copy = engine::Instantiate(templ, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* pool = copy->GetComponent<game::ControllerPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CreatedCount(), size_t(game::ControllerPool::MaxAuthoredCount));
    // Exactly one error: the cut is reported once for the pool, not once for each item left out.
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Contains("GreedyPool")) << "the error names the pool's object";
    EXPECT_TRUE(log.Contains("20000000"));
}

}  // namespace
}  // namespace hardening
