/*
 * Opens fixture chests through ChestLootSetup::Open and checks which items come out, in which
 * order and how often. The draws come from the shared state of engine::Random, so a test seeds it
 * first, and each later Open goes on from where the last one left the stream. Names flattens the
 * loot pointers to short strings, which lets the tests compare position by position. Start has to
 * run before a chest is opened, and a changed level or unit catalogue decides which cards can be
 * drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "game/persistence/chest_loot_setup.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/reward_fixture.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/units/unit.h"

namespace game {
namespace {

using Loot = testing::RewardFolder;

/// "card:Alpha", "coins:50", "gems:2".
std::vector<std::string> Names(const ChestLootSetup::Loot& loot) {
    std::vector<std::string> out;
    for (const auto& p : loot) {
        // A failed dynamic_cast gives null, so the kinds are tried in turn. An unknown prize still
        // adds "?", which keeps the later items at their indices and fails the comparison at its
        // own place.
        if (auto* u = dynamic_cast<Unit*>(p.get()))
            out.push_back("card:" + u->FileName);
        else if (auto* c = dynamic_cast<PrizeCoins*>(p.get()))
            out.push_back("coins:" + std::to_string(c->Amount));
        else if (auto* g = dynamic_cast<PrizeGems*>(p.get()))
            out.push_back("gems:" + std::to_string(g->Amount));
        else
            out.push_back("?");
    }
    return out;
}

bool OneOf(const std::string& s, std::initializer_list<const char*> options) {
    for (const char* o : options)
        if (s == o) return true;
    return false;
}

// The fixture collection: Alpha (Common, level 1), Corsair (Rare, 1), Bravo (Legendary, 2),
// Delta (Epic, 3). The player starts at level 1.
TEST_F(Loot, EachChestTypeDrawsItsItemsInOrderAtLevelOne) {
    Start();
    // One seed covers three openings in a row, so the lazurite loot of seed 7 also depends on how
    // many draws the wooden chest made before it.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        auto w = Names(ChestLootSetup::Open(*wooden));
        // ASSERT leaves the test on a wrong count, before the indexing below could run past the
        // end.
        ASSERT_EQ(w.size(), 2u);
        EXPECT_TRUE(OneOf(w[0], {"card:Alpha", "card:Corsair"}));
        EXPECT_EQ(w[1], "card:Alpha");

        auto l = Names(ChestLootSetup::Open(*lazurite));
        ASSERT_EQ(l.size(), 4u);
        EXPECT_EQ(l[0], "card:Corsair") << "no legendary is unlocked, so always the rare";
        EXPECT_EQ(l[1], "card:Alpha");
        EXPECT_TRUE(OneOf(l[2], {"coins:50", "coins:70", "coins:80", "coins:100", "gems:1", "gems:2"}));
        EXPECT_TRUE(OneOf(l[3], {"coins:70", "coins:80", "coins:90", "coins:100", "card:Alpha"}));

        auto s = Names(ChestLootSetup::Open(*sapphire));
        ASSERT_EQ(s.size(), 6u);
        EXPECT_TRUE(OneOf(s[0], {"gems:1", "gems:2", "card:Alpha"}));
        EXPECT_TRUE(OneOf(s[1], {"coins:120", "coins:150", "coins:180", "coins:200"}));
        EXPECT_EQ(s[2], "card:Corsair");
        EXPECT_EQ(s[3], "card:Alpha");
        EXPECT_EQ(s[4], "card:Alpha");
        EXPECT_EQ(s[5], "card:Corsair") << "no epic is unlocked at level 1";
    }
}

TEST_F(Loot, TheRarerCardComesAtItsChanceOnceUnlocked) {
    Start();
    // Level 3 meets the highest requirement in the collection, Delta's 3, and also Bravo's 2, so
    // all three cases can draw their rarer card.
    SynchronizersBase::Instance->shopDataSynchronizer->gameProgressData.levelData.Level = 3;
    struct Case {
        const char* what;
        std::shared_ptr<Chest> chest;
        size_t item;
        const char* rarer;
        double percent;
    } cases[] = {
        {"wooden rare 9 %", wooden, 0, "card:Corsair", 9},
        {"lazurite legendary 8 %", lazurite, 0, "card:Bravo", 8},
        {"sapphire epic 9 %", sapphire, 5, "card:Delta", 9},
    };
    engine::Random::InitState(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int runs = 4000;
        int rarer = 0;
        // With 4000 openings at 9 %, about 360 hits are expected with a standard deviation near
        // 18, or 0.45 points. The tolerance of 1.5 points accepts about 300 to 420 hits.
        for (int i = 0; i < runs; ++i)
            if (Names(ChestLootSetup::Open(*c.chest)).at(c.item) == c.rarer) ++rarer;
        EXPECT_NEAR(100.0 * rarer / runs, c.percent, 1.5);
    }
}

TEST_F(Loot, TheSameSeedGivesTheSameLoot) {
    Start();
    engine::Random::InitState(42);
    auto first = Names(ChestLootSetup::Open(*sapphire));
    auto firstL = Names(ChestLootSetup::Open(*lazurite));
    // The chests are reopened in the same order, since the lazurite loot starts from the state the
    // sapphire draws leave.
    engine::Random::InitState(42);
    EXPECT_EQ(Names(ChestLootSetup::Open(*sapphire)), first);
    EXPECT_EQ(Names(ChestLootSetup::Open(*lazurite)), firstL);
}

TEST_F(Loot, MissingRaritiesMakeFewerItems) {
    UnitSynchronizer::Catalogue = [] {
        std::vector<std::shared_ptr<Unit>> commons;
        for (auto& u : testing::FixtureUnits())
            if (u->cardType == CardType::Common) commons.push_back(u);
        return commons;
    };
    Start();
    engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        auto s = Names(ChestLootSetup::Open(*sapphire));
        ASSERT_EQ(s.size(), 4u) << "items 3 and 6 vanish";
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(s[1].rfind("coins:", 0), 0u);
        EXPECT_EQ(s[2], "card:Alpha");
        EXPECT_EQ(s[3], "card:Alpha");
    }
    Quit();
    UnitSynchronizer::Catalogue = [] { return std::vector<std::shared_ptr<Unit>>{}; };
    Start();
    EXPECT_TRUE(ChestLootSetup::Open(*wooden).empty()) << "no card at all is unlocked";
}

}  // namespace
}  // namespace game
