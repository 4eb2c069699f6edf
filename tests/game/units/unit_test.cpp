/*
 * Checks how a unit card keeps, loads, upgrades and saves its progress. The plain tests work on a
 * tank built in memory with round figures, so expected prices and values can be worked out by
 * hand, and two more read the fixture catalogue and the game's own. The tests with a holder add a
 * fresh data folder and a SynchronizersBase, which supplies the coins an upgrade is paid from and
 * lets a second tank of the same file name read back what the first one saved.
 * SynchronizersBase::Instance is shared by the whole process, so a holder must be gone before a
 * test that expects none.
 */
#include "game/units/unit.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/menus/card_upgrade.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/temp_data_folder.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/ship.h"
#include "game/units/soldier.h"
#include "game/units/tank.h"
#include "game/units/upgradable_value.h"

namespace game {
namespace {

using testing::TempDataFolder;

// The third figure of every value is its first upgrade price, so one upgrade of a new tank costs
// 10 + 20 + 30 + 40 + 50 = 150. Passing 0 as maxLevel gives a tank whose values cannot rise at
// all.
std::shared_ptr<Tank> MakeTank(int maxLevel = 10) {
    auto tank = std::make_shared<Tank>();
    tank->DisplayName = "Test";
    tank->FileName = "Test";
    tank->HP = UpgradableValue(100, 10, 10, 1, maxLevel);
    tank->Damage = UpgradableValue(10, 10, 20, 2, maxLevel);
    tank->Speed = UpgradableValue(3, 5, 30, 3, maxLevel);
    tank->RotateSpeed = UpgradableValue(90, 5, 40, 4, maxLevel);
    // The trailing true marks the value as a reverse one, matching what a plain Tank has from
    // construction.
    tank->ReloadSpeed = UpgradableValue(1.5f, 25, 50, 5, maxLevel, true);
    return tank;
}

TEST(Unit, DefaultsAtConstruction) {
    Tank tank;
    EXPECT_EQ(tank.CardsAmount, 1);
    EXPECT_EQ(tank.NextUpgradeCardsAmount, 2);
    EXPECT_EQ(tank.Level, 0);
    EXPECT_EQ(tank.UnlocksAt, 1);
    EXPECT_EQ(tank.Scale, 300);
    EXPECT_TRUE(tank.ReloadSpeed.IsReverse());
    EXPECT_FALSE(tank.HP.IsReverse());
    Soldier soldier;
    EXPECT_TRUE(soldier.screw);
    Ship ship;
    EXPECT_EQ(ship.sails, std::vector<SailType>(3, SailType::None));
    EXPECT_EQ(ship.hullColor, engine::Color::White());
    EXPECT_FALSE(ship.ReloadSpeed.IsReverse());
}

TEST(Unit, IsBoughtByCardsOrLevel) {
    Tank tank;
    tank.CardsAmount = 0;
    EXPECT_FALSE(tank.IsBought());
    tank.Level = 1;
    EXPECT_TRUE(tank.IsBought());
}

// A value at its maximum still adds its price to the sum, so the card costs 150 even when no value
// can rise.
TEST(Unit, UpgradePriceSumsAllFiveValues) {
    auto tank = MakeTank(0);  // every value already at its maximum
    EXPECT_EQ(tank->GetUpgradePrice(), 10 + 20 + 30 + 40 + 50);
}

TEST(Unit, CloneIsAPrivateCopy) {
    auto tank = MakeTank();
    std::shared_ptr<Unit> copy = tank->Clone();
    auto* copied = dynamic_cast<Tank*>(copy.get());
    ASSERT_NE(copied, nullptr);
    copied->HP.Value = 1;
    EXPECT_FLOAT_EQ(tank->HP.Value, 100.0f);
}

// HP starts at 100 and grows by 10 percent a level, so level 2 gives 100 * 1.1 * 1.1 = 121. The
// saved "Value" and "_defaultValue" of 5 must not win over that. Damage at level 1 is 10 * 1.1 =
// 11, and Speed, absent from the text, stays at level 0.
TEST(Unit, LoadFromJsonTakesProgressAndRecomputesTheRest) {
    auto tank = MakeTank();
    std::string saved = R"({"DisplayName":"Other","cardType":3,"CardsAmount":4,"NextUpgradeCardsAmount":9,
        "Level":2,"UnlocksAt":40,"HP":{"SaveableValues":{"CurrentLevel":2},"Value":5,"_defaultValue":5},
        "Damage":{"SaveableValues":{"CurrentLevel":1}},"hull":{"asset":"Sprites/Gone"}})";
    ASSERT_TRUE(tank->LoadFromJson(saved));
    EXPECT_EQ(tank->CardsAmount, 4);
    EXPECT_EQ(tank->Level, 2);
    EXPECT_EQ(tank->NextUpgradeCardsAmount, 4);  // Level + 2, not the saved 9
    EXPECT_EQ(tank->DisplayName, "Test");
    EXPECT_EQ(tank->cardType, CardType::Common);
    EXPECT_EQ(tank->UnlocksAt, 1);
    EXPECT_FLOAT_EQ(tank->HP.Value, 121.0f);
    EXPECT_FLOAT_EQ(tank->HP.DefaultValue(), 100.0f);
    EXPECT_FLOAT_EQ(tank->Damage.Value, 11.0f);
    EXPECT_EQ(tank->Speed.CurrentLevel(), 0);
}

TEST(Unit, LoadFromJsonRefusesWhatIsNotItsRecord) {
    // Empty text, an unclosed object, an array, a string and a number: none is a JSON object, so
    // the load must fail as a whole, give a reason and leave the 7 cards alone.
    for (const char* text : {"", "{", "[1,2]", "\"Alpha\"", "7"}) {
        SCOPED_TRACE(text);
        auto tank = MakeTank();
        tank->CardsAmount = 7;
        std::string error;
        EXPECT_FALSE(tank->LoadFromJson(text, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(tank->CardsAmount, 7);
    }
}

TEST(Unit, LoadFromJsonTakesEveryGoodFieldAndListsTheBadOnes) {
    // The progress of a full file: 4 cards, level 2, every value at level 2.
    auto full = [](const std::string& cards, const std::string& level, const std::string& hp) {
        // The cards and level pieces carry their own trailing comma, so passing an empty string
        // leaves the field out and the text is still valid JSON.
        std::string text = "{" + cards + level + "\"NextUpgradeCardsAmount\": 4, ";
        text += "\"HP\": " + hp;
        for (const char* key : {"Damage", "Speed", "RotateSpeed", "ReloadSpeed"})
            text += std::string(", \"") + key + "\": {\"SaveableValues\": {\"CurrentLevel\": 2}}";
        return text + "}";
    };
    const std::string cards = "\"CardsAmount\": 4, ", level = "\"Level\": 2, ";
    const std::string hp = R"({"SaveableValues": {"CurrentLevel": 2}})";
    // badField is empty when no problem is expected. The wrong-typed ignored key is made by
    // finding the 4 directly before "HP", which belongs to NextUpgradeCardsAmount; the 4 of
    // CardsAmount is followed by "Level" and does not match.
    struct Case {
        std::string what, text, badField;
        int cards, level, hpLevel;
    } cases[] = {
        {"sound", full(cards, level, hp), "", 4, 2, 2},
        {"ignored key wrong-typed",
         full(cards, level, hp).replace(full(cards, level, hp).find("4, \"HP"), 1, "\"x\""), "", 4, 2, 2},
        {"cards wrong-typed", full("\"CardsAmount\": \"many\", ", level, hp), "CardsAmount", 0, 2, 2},
        {"cards null", full("\"CardsAmount\": null, ", level, hp), "CardsAmount", 0, 2, 2},
        {"cards missing", full("", level, hp), "CardsAmount", 0, 2, 2},
        {"level out of range", full(cards, "\"Level\": 1e12, ", hp), "Level", 4, 0, 2},
        {"level past a double", full(cards, "\"Level\": 1e400, ", hp), "Level", 4, 0, 2},
        {"value not an object", full(cards, level, "3"), "HP", 4, 2, 0},
        {"value level a fraction", full(cards, level, R"({"SaveableValues": {"CurrentLevel": 1.5}})"),
         "HP.SaveableValues.CurrentLevel", 4, 2, 0},
        {"value level missing", full(cards, level, R"({"SaveableValues": {}})"),
         "HP.SaveableValues.CurrentLevel", 4, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tank = MakeTank();
        std::string error;
        std::vector<std::string> problems;
        // A bad field does not fail the load: the call still returns true and the field is
        // reported through problems instead.
        ASSERT_TRUE(tank->LoadFromJson(c.text, &error, &problems)) << error;
        // A bad or missing count becomes 0. It does not stay at the 1 a new tank starts with.
        EXPECT_EQ(tank->CardsAmount, c.cards);
        EXPECT_EQ(tank->Level, c.level);
        EXPECT_EQ(tank->HP.CurrentLevel(), c.hpLevel);
        EXPECT_EQ(tank->Damage.CurrentLevel(), 2);
        // Follows the level actually taken: with a refused level it is 0 + 2 = 2, although the
        // file says 4.
        EXPECT_EQ(tank->NextUpgradeCardsAmount, c.level + 2);
        if (c.badField.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u);
            // The message has to give the full dotted path of the field and the save file's name,
            // which comes from the FileName "Test".
            EXPECT_NE(problems[0].find("field '" + c.badField + "'"), std::string::npos) << problems[0];
            EXPECT_NE(problems[0].find("Test.vrkfx"), std::string::npos) << problems[0];
        }
    }
}

TEST(Unit, ClearResetsAllProgress) {
    auto tank = MakeTank();
    tank->CardsAmount = 5;
    tank->Level = 3;
    tank->NextUpgradeCardsAmount = 5;
    // One upgrade lifts HP from 100 to 110, so finding 100 after Clear shows that the value was
    // recomputed along with its level.
    for (auto* v : tank->GetUpgradableValues()) v->Upgrade();
    tank->Clear();
    // Clear goes to 0 cards, unlike construction, which starts with 1.
    EXPECT_EQ(tank->CardsAmount, 0);
    EXPECT_EQ(tank->Level, 0);
    EXPECT_EQ(tank->NextUpgradeCardsAmount, 2);
    EXPECT_FLOAT_EQ(tank->HP.Value, 100.0f);
    EXPECT_EQ(tank->ReloadSpeed.CurrentLevel(), 0);
}

TEST(Unit, AuthoredDefinitionsReadFromTheCatalogue) {
    auto units = testing::FixtureUnits();
    ASSERT_EQ(units.size(), 4u);
    // Path order: Ships, Soldiers, Tanks.
    EXPECT_EQ(units[0]->FileName, "Corsair");
    EXPECT_EQ(units[1]->FileName, "Delta");
    EXPECT_EQ(units[2]->FileName, "Alpha");
    EXPECT_EQ(units[3]->FileName, "Bravo");
    auto* ship = dynamic_cast<Ship*>(units[0].get());
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->cardType, CardType::Rare);
    EXPECT_EQ(ship->sails, (std::vector<SailType>{SailType::Small, SailType::Large, SailType::None}));
    ASSERT_EQ(ship->cannons.size(), 1u);
    EXPECT_EQ(ship->cannons[0].orderLayer, 3);
    EXPECT_TRUE(ship->ReloadSpeed.IsReverse());
    auto* soldier = dynamic_cast<Soldier*>(units[1].get());
    ASSERT_NE(soldier, nullptr);
    EXPECT_FALSE(soldier->screw);
    EXPECT_EQ(soldier->ShootType, ShootType::Sniper);
    auto* bravo = dynamic_cast<Tank*>(units[3].get());
    EXPECT_EQ(bravo->ShootType, ShootType::HighExplosive);
    EXPECT_EQ(bravo->cardType, CardType::Legendary);
}

// Reads the game's own definitions, so a faulty or duplicate asset fails here. File names must be
// unique because progress is stored under them.
TEST(Unit, TheGameCatalogueReadsWhole) {
    engine::LogCapture log;
    auto units = UnitSynchronizer::LoadCatalogue(SaveManager::UnitLocalResourcesPath);
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_FALSE(units.empty());
    std::set<std::string> fileNames;
    for (auto& unit : units) {
        SCOPED_TRACE(unit->FileName);
        EXPECT_EQ(unit->FileName, unit->GetName()) << "the save file is named after the asset";
        EXPECT_TRUE(fileNames.insert(unit->FileName).second) << "two definitions would share a save file";
        EXPECT_EQ(unit->NextUpgradeCardsAmount, unit->Level + 2);
    }
}

/// A holder over the fixture catalogue in a fresh data folder.
class UnitWithHolder : public TempDataFolder {
protected:
    // The data folder comes first, so it is in place before the holder is added. The assertion
    // makes sure that the code under test will find this holder through Instance.
    void SetUp() override {
        TempDataFolder::SetUp();
        world = std::make_unique<engine::Engine>();
        holder = world->CreateObject("Data")->AddComponent<SynchronizersBase>();
        ASSERT_EQ(SynchronizersBase::Instance, holder);
    }
    // Reverse order of SetUp: the world and its holder go while the data folder still stands.
    void TearDown() override {
        world.reset();
        TempDataFolder::TearDown();
    }
    ShopDataSynchronizer& Shop() { return *holder->shopDataSynchronizer; }

    std::unique_ptr<engine::Engine> world;
    SynchronizersBase* holder = nullptr;
};

TEST_F(UnitWithHolder, CardUpgradeSpendsCardsAndCoins) {
    auto tank = MakeTank();
    tank->Level = 4;
    // Has to follow the change of Level, from which the need is derived: 4 + 2 = 6 cards, exactly
    // what the tank is given next.
    tank->UpdateNextCardsAmount();
    tank->CardsAmount = 6;
    for (auto* v : tank->GetUpgradableValues()) v->SaveableValues.CurrentLevel = 4;
    // Read before Commit, which raises the values to level 5.
    int price = tank->GetUpgradePrice();
    int coins = Shop().gameProgressData.GetCoins();
    ASSERT_GE(coins, price);
    ASSERT_TRUE(CardUpgrade::Commit(*tank));
    EXPECT_EQ(tank->CardsAmount, 0);
    EXPECT_EQ(tank->Level, 5);
    EXPECT_EQ(tank->NextUpgradeCardsAmount, 7);
    EXPECT_EQ(tank->HP.CurrentLevel(), 5);
    EXPECT_EQ(Shop().gameProgressData.GetCoins(), coins - price);
    // Saved at once: a fresh copy reads the progress back.
    auto reread = MakeTank();
    ASSERT_TRUE(reread->Reload());
    EXPECT_EQ(reread->Level, 5);
    EXPECT_EQ(reread->ReloadSpeed.CurrentLevel(), 5);
    EXPECT_EQ(GameProgressData::Load().GetCoins(), coins - price);
}

// A new tank needs 2 cards and 150 coins. The first case is one card short with coins to spare,
// the second has the cards but 5 coins, so each refusal has a single cause.
TEST_F(UnitWithHolder, CardUpgradeRefusedChangesNothing) {
    struct Case {
        const char* why;
        int cards;
        int coins;
    } cases[] = {{"too few cards", 1, 100000}, {"too few coins", 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto tank = MakeTank();
        tank->CardsAmount = c.cards;
        // Adding the difference sets the balance exactly; in the second round it is 5 - 100000 =
        // -99995.
        Shop().gameProgressData.AddCoins(c.coins - Shop().gameProgressData.GetCoins());
        EXPECT_FALSE(CardUpgrade::Commit(*tank));
        EXPECT_EQ(tank->CardsAmount, c.cards);
        EXPECT_EQ(tank->Level, 0);
        EXPECT_EQ(tank->HP.CurrentLevel(), 0);
        EXPECT_EQ(Shop().gameProgressData.GetCoins(), c.coins);
    }
}

TEST_F(UnitWithHolder, MaxedValuesStillCostAndRaiseTheCard) {
    auto tank = MakeTank(0);
    tank->CardsAmount = 2;
    int coins = Shop().gameProgressData.GetCoins();
    ASSERT_TRUE(CardUpgrade::Commit(*tank));
    EXPECT_EQ(tank->Level, 1);
    EXPECT_EQ(tank->HP.CurrentLevel(), 0);
    EXPECT_EQ(Shop().gameProgressData.GetCoins(), coins - 150);
}

TEST_F(UnitWithHolder, CountAsPrizeAddsACardAndSaves) {
    auto tank = MakeTank();
    // A new tank already holds one card, so the count is zeroed to make the prize the first.
    tank->CardsAmount = 0;
    engine::LogCapture log;
    tank->CountAsPrize();
    EXPECT_EQ(tank->CardsAmount, 1);
    EXPECT_TRUE(log.Contains("Got a card Test, now 1 cards collected"));
    auto reread = MakeTank();
    ASSERT_TRUE(reread->Reload());
    EXPECT_EQ(reread->CardsAmount, 1);
}

// UpgradeCard checks the cards first, then asks the payer, and changes the tank after the payer
// agrees. A refusal therefore costs nothing, and the same tank can be upgraded afterwards with a
// willing payer, going from 2 cards to 0 and from level 0 to 1.
TEST(Unit, CardUpgradeAsksThePayerForThePriceOnlyWithCardsEnough) {
    auto tank = MakeTank();
    std::vector<int> asked;
    auto refuse = [&](int price) {
        asked.push_back(price);
        return false;
    };
    tank->CardsAmount = 1;
    EXPECT_FALSE(tank->UpgradeCard(refuse));
    EXPECT_TRUE(asked.empty()) << "no payment is asked for without the cards";
    tank->CardsAmount = 2;
    EXPECT_FALSE(tank->UpgradeCard(refuse));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], tank->GetUpgradePrice());
    EXPECT_EQ(tank->CardsAmount, 2);
    EXPECT_EQ(tank->Level, 0);
    EXPECT_TRUE(tank->UpgradeCard([](int) { return true; }));
    EXPECT_EQ(tank->Level, 1);
    EXPECT_EQ(tank->CardsAmount, 0);
}

TEST(Unit, CardUpgradeWithoutHolderIsRefused) {
    auto tank = MakeTank();
    // More than the 2 cards needed, so the missing holder is what causes the refusal.
    tank->CardsAmount = 5;
    ASSERT_EQ(SynchronizersBase::Instance, nullptr);
    EXPECT_FALSE(CardUpgrade::Commit(*tank));
    EXPECT_EQ(tank->CardsAmount, 5);
}

}  // namespace
}  // namespace game
