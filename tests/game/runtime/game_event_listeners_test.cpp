// The persistent listeners of the shipped first scene: the level-up room on the way back to the
// main menu, and the chests reloaded when the game comes back into focus. Fakes stand in the
// slots, so the listeners are tested apart from the room and the chests record.

#include "../menus/menu_fixture.h"
#include "game/battle/scene_switch.h"
#include "game/persistence/level_data.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/runtime/game_unfocus_listener.h"
#include "game/runtime/go_to_level_up_listener.h"

namespace game {
namespace {

class GameEvents : public menu_test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Boot();
        // After the start: the shipped one-play switch fills these slots when it comes alive.
        GoToLevelUpListener::OpenLevelUpRoom = [this] { ++roomsOpened; };
        GameUnfocusListener::ReloadChests = [this] { ++chestReloads; };
    }
    void TearDown() override {
        GoToLevelUpListener::OpenLevelUpRoom = nullptr;
        GameUnfocusListener::ReloadChests = nullptr;
        MenuFixture::TearDown();
    }
    void SetPlayerLevel(int level) {
        SynchronizersBase::Instance->shopDataSynchronizer->gameProgressData.levelData.Level = level;
    }
    void Go(const char* scene) {
        SceneSwitch(scene).LoadScene();
        Step(2);
        ASSERT_EQ(world->ActiveSceneName(), scene);
    }
    int roomsOpened = 0;
    int chestReloads = 0;
};

TEST_F(GameEvents, AGainedLevelOpensTheLevelUpRoomOnceOnTheWayBackToTheMenu) {
    EXPECT_EQ(roomsOpened, 0) << "the first visit of the menu is no return";
    Go("BattleScene");
    SetPlayerLevel(2);
    Go("ShopMenu");
    EXPECT_EQ(roomsOpened, 0) << "only the main menu leads to the room";
    Go("MainMenu");
    EXPECT_EQ(roomsOpened, 1);
    Go("BattleScene");
    Go("MainMenu");
    EXPECT_EQ(roomsOpened, 1) << "no new level, no room";
    Go("BattleScene");
    SetPlayerLevel(4);  // two levels in one battle
    Go("MainMenu");
    EXPECT_EQ(roomsOpened, 2);
    Go("MainMenu");
    EXPECT_EQ(roomsOpened, 2);
    EXPECT_TRUE(quiet.Contains("Scene changed!"));
    EXPECT_TRUE(quiet.Contains("timeScale 1"));
}

TEST_F(GameEvents, ComingBackIntoFocusReloadsTheChestsAndLeavingDoesNothing) {
    world->SetApplicationFocus(false);
    EXPECT_EQ(chestReloads, 0);
    world->SetApplicationFocus(true);
    EXPECT_EQ(chestReloads, 1);
    EXPECT_TRUE(quiet.Contains("Game focused !!!!!!!!"));
    EXPECT_TRUE(quiet.Contains("Game focus changed!"));
    Go("BattleScene");
    world->SetApplicationFocus(true);
    EXPECT_EQ(chestReloads, 2) << "the listener outlives scene changes";
}

}  // namespace
}  // namespace game
