/*
 * Checks how the player's unit collection is loaded, granted, queried, sorted and saved. Start()
 * loads the fixture's units through the synchronizers, and UnitsManager then answers from the
 * current holder, so its queries find units only while one exists. Whether a unit is unlocked
 * depends on the player's level, which the tests set directly; whether it is bought depends on its
 * card count.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/persistence/game_initializer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/temp_data_folder.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/persistence/units_manager.h"
#include "game/units/tank.h"

namespace game {
namespace {

using Collection = testing::TempDataFolder;

// Keeps the list's order, so comparing the names checks the order as well as the content.
std::vector<std::string> Names(const UnitsManager::UnitList& list) {
    std::vector<std::string> names;
    for (auto& u : list) names.push_back(u->FileName);
    return names;
}

// Changes only the value in memory, without saving or announcing it. The queries pick it up on
// their next call, and it is lost at Quit().
void SetPlayerLevel(SynchronizersBase* holder, int level) {
    holder->shopDataSynchronizer->gameProgressData.levelData.Level = level;
}

TEST_F(Collection, FirstStartSavesEveryUnitAndGrantsStartersOnce) {
    SynchronizersBase* holder = Start();
    for (auto& unit : holder->unitSynchronizer->GetAllUnits()) {
        EXPECT_EQ(unit->CardsAmount, 0);
        EXPECT_TRUE(engine::Files::FileExists(SaveManager::GetUnitPath(*unit)));
    }
    // Built outside the world so that the list of starters can be filled in before Adopt() lets
    // the initializer run.
    auto object = engine::GameObject::Create("Init");
    object->AddComponent<GameInitializer>()->unlockedUnits = {"Alpha", "Corsair"};
    world->Adopt(std::move(object));
    EXPECT_EQ(holder->unitSynchronizer->GetUnit("Alpha")->CardsAmount, 1);
    EXPECT_EQ(holder->unitSynchronizer->GetUnit("Corsair")->CardsAmount, 1);
    EXPECT_EQ(holder->unitSynchronizer->GetUnit("Delta")->CardsAmount, 0);
    Quit();

    holder = Start();
    EXPECT_EQ(holder->unitSynchronizer->GetUnit("Alpha")->CardsAmount, 1) << "the file says so";
    auto again = engine::GameObject::Create("Init");
    again->AddComponent<GameInitializer>()->unlockedUnits = {"Alpha"};
    world->Adopt(std::move(again));
    EXPECT_EQ(holder->unitSynchronizer->GetUnit("Alpha")->CardsAmount, 1)
        << "an owned unit gets no second card";
}

TEST_F(Collection, AUnitFileThatDisagreesWithItsLevelIsRecomputed) {
    // The folder and file must exist before Start(), which reads them while loading.
    ASSERT_TRUE(engine::Files::CreateDirectory(File("/Units")));
    // The file mixes progress, which is kept (4 cards, level 3), with values that belong to the
    // definition or follow from the level, which are replaced.
    testing::WriteText(File("/Units/Alpha.vrkfx"), R"({"DisplayName":"Hacked","CardsAmount":4,
        "NextUpgradeCardsAmount":99,"Level":3,"UnlocksAt":0,
        "HP":{"SaveableValues":{"CurrentLevel":3},"Value":99999,"_defaultValue":1,"_maxLevel":100},
        "ReloadSpeed":{"SaveableValues":{"CurrentLevel":1},"Value":0.001}})");
    SynchronizersBase* holder = Start();
    auto alpha = holder->unitSynchronizer->GetUnit("Alpha");
    EXPECT_EQ(alpha->Level, 3);
    EXPECT_EQ(alpha->CardsAmount, 4);
    // Worked out again for level 3; the stored 99 is dropped.
    EXPECT_EQ(alpha->NextUpgradeCardsAmount, 5);
    EXPECT_EQ(alpha->DisplayName, "Alpha");
    EXPECT_EQ(alpha->UnlocksAt, 1);
    auto* tank = dynamic_cast<Tank*>(alpha.get());
    // The base value of 100 raised by a tenth for each of the three levels, about 133.1. The
    // stored 99999 and the stored default of 1 have no effect.
    EXPECT_FLOAT_EQ(tank->HP.Value, 100.0f * 1.1f * 1.1f * 1.1f);
    // Reloading improves by getting shorter, so a level divides: 1.5 / 1.25 = 1.2.
    EXPECT_FLOAT_EQ(tank->ReloadSpeed.Value, 1.5f / 1.25f);
    // The file says nothing about damage, so it stays at its level 0 value.
    EXPECT_FLOAT_EQ(tank->Damage.Value, 10.0f);
}

TEST_F(Collection, TheQueriesOfTheGameModes) {
    SynchronizersBase* holder = Start();
    // At level 2 the units that unlock at 1 and 2 are available, and Delta, at 3, is not.
    SetPlayerLevel(holder, 2);
    // Fixture: Corsair (ship, rare, 1), Delta (soldier, epic, 3), Alpha (tank, common, 1),
    // Bravo (tank, legendary, 2).
    EXPECT_EQ(Names(UnitsManager::GetUnlockedCards()),
              (std::vector<std::string>{"Corsair", "Alpha", "Bravo"}));
    // Leaving out legendary cards removes Bravo, and the type filter removes the ship, which
    // leaves Alpha.
    EXPECT_EQ(Names(UnitsManager::OfType(UnitsManager::GetUnlockedCardsExcept(CardType::Legendary),
                                         GameType::Tanks)),
              std::vector<std::string>{"Alpha"});
    EXPECT_EQ(Names(UnitsManager::FindUnlockedUnits(GameType::Tanks)),
              (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(Names(UnitsManager::FindUnlockedUnits(GameType::Soldiers)), std::vector<std::string>{});
    EXPECT_EQ(Names(UnitsManager::FindUnlockedCardsOfType(CardType::Rare)),
              std::vector<std::string>{"Corsair"});
    EXPECT_EQ(UnitsManager::GetByName("Delta"), holder->unitSynchronizer->GetUnit("Delta"));
    EXPECT_NE(UnitsManager::GetByName("Delta"), nullptr);
    // Names are matched with their case.
    EXPECT_EQ(UnitsManager::GetByName("delta"), nullptr);

    SetPlayerLevel(holder, 3);
    EXPECT_EQ(Names(UnitsManager::FindUnlockedUnits(GameType::Soldiers)), std::vector<std::string>{"Delta"});
    // Back to 2, so that Delta is locked again for the checks on owned but locked cards.
    SetPlayerLevel(holder, 2);

    // A locked card that is owned still counts as bought and may be ready to upgrade.
    EXPECT_FALSE(UnitsManager::UnitWithAvailableUpgradeExists());
    holder->unitSynchronizer->GetUnit("Delta")->CardsAmount = 2;
    EXPECT_EQ(Names(UnitsManager::GetBoughtCards()), std::vector<std::string>{"Delta"});
    EXPECT_TRUE(UnitsManager::UnitWithAvailableUpgradeExists());
}

TEST_F(Collection, InventoryOrder) {
    SynchronizersBase* holder = Start();
    SetPlayerLevel(holder, 5);
    // These units never enter the collection, so the sorting must work on the list it is given.
    auto make = [](const char* name, int unlocksAt, int cards) {
        auto t = std::make_shared<Tank>();
        t->FileName = name;
        t->UnlocksAt = unlocksAt;
        t->CardsAmount = cards;
        return std::shared_ptr<Unit>(t);
    };
    UnitsManager::UnitList list = {make("A", 1, 3), make("B", 2, 0), make("C", 9, 0), make("D", 4, 1)};
    // Bought units come first (A, D), then those the player could buy at level 5 (B), then locked
    // ones (C unlocks at 9). A and D keep their given order.
    EXPECT_EQ(Names(UnitsManager::SortByBought(list)), (std::vector<std::string>{"A", "D", "B", "C"}));
    UnitsManager::UnitList levels = {make("x", 3, 0), make("y", 1, 0), make("z", 3, 0), make("w", 1, 0)};
    // Equal levels keep their given order: y before w, x before z.
    EXPECT_EQ(Names(UnitsManager::SortByLevel(levels)), (std::vector<std::string>{"y", "w", "x", "z"}));
    // Reaching the required level exactly is enough.
    EXPECT_TRUE(UnitsManager::IsAvailable(3, 3));
    EXPECT_FALSE(UnitsManager::IsAvailable(3, 4));
}

// Runs without the fixture, so no data is started. The assertion makes sure an earlier test left
// no holder behind.
TEST(UnitsManager, WithoutAHolderThereIsNoCollection) {
    ASSERT_EQ(SynchronizersBase::Instance, nullptr);
    EXPECT_EQ(UnitsManager::GetByName("Alpha"), nullptr);
    EXPECT_TRUE(UnitsManager::GetUnlockedCards().empty());
    EXPECT_FALSE(UnitsManager::UnitWithAvailableUpgradeExists());
}

TEST_F(Collection, SaveDataWritesEveryUnit) {
    SynchronizersBase* holder = Start();
    // Set directly on the units, which saves nothing, so the 9s can reach the next start only
    // through SaveData().
    for (auto& unit : holder->unitSynchronizer->GetAllUnits()) unit->CardsAmount = 9;
    EXPECT_TRUE(holder->unitSynchronizer->SaveData());
    Quit();
    holder = Start();
    for (auto& unit : holder->unitSynchronizer->GetAllUnits()) EXPECT_EQ(unit->CardsAmount, 9);
}

}  // namespace
}  // namespace game
