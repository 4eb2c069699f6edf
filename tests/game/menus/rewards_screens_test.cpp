// The reward screens of the shipped game, played by their buttons on a fixed clock: chest slots to
// the chest-opening room across restarts, the chest advertisement, shop purchases of every
// payment kind, the daily prize panel, achievement claims and the level-up room.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/stand_in_ads_provider.h"
#include "game/battle/scene_switch.h"
#include "game/localization/translation_manager.h"
#include "game/menus/popup_manager.h"
#include "game/menus/popup_window.h"
#include "game/menus/screens/achievement_item.h"
#include "game/menus/screens/one_play_chest_open.h"
#include "game/menus/screens/one_play_scene_switch.h"
#include "game/menus/screens/popup_daily.h"
#include "game/menus/screens/slot_item.h"
#include "game/persistence/achievement.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/menu_navigator.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using game::SynchronizersBase;

// Seconds since the Unix epoch, 08:00 UTC on that day. The value still fits a 32-bit int (limit
// 2,147,483,647), which the daily prize test relies on when it casts the clock to int.
constexpr int64_t kT0 = 1'800'000'000;  // 2027-01-15

// Adds a controlled clock and a scripted advertisement provider to the menu fixture. Both outlive
// the game world, so a test can throw the world away, move time on and start again from what was
// saved.
class RewardScreens : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        clock = std::make_unique<engine::ScopedClock>(kT0);
        ads = std::make_shared<game::StandInAdsProvider>();
        ads->outcome = game::StandInAdsProvider::Outcome::Ok;
        game::AdsGreenhouse::Provider = ads;
    }
    // The base fixture is torn down first, while the fixed clock and the provider still stand. The
    // provider is a static, so it is cleared here to keep it from reaching the next test.
    void TearDown() override {
        MenuFixture::TearDown();
        game::AdsGreenhouse::Provider = nullptr;
        clock.reset();
    }

    /// The player quits, the clock moves on, the game starts again on its main menu.
    void RestartAfter(int64_t seconds) {
        // The old world is gone before the clock moves, so none of its objects sees the jump in
        // time. The new world then has to work out the elapsed time when it starts.
        world.reset();
        clock->Advance(seconds);
        world = std::make_unique<engine::Engine>();
        engine::SceneFiles::Install(*world);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and reports its own failures as well.
        ASSERT_TRUE(world->LoadSceneNow(engine::SceneFiles::FirstScene()));
        Step(2);
    }
    /// A scene change as the game's own buttons make it, and its first frames.
    void GoTo(const std::string& scene) {
        game::SceneSwitch(scene).LoadScene();
        Step(2);
    }
    /// Steps frames until that much game and real time passed.
    void Wait(float seconds) { Step(int(seconds / engine::Time::fixedDeltaTime) + 2); }

    // These look the synchronizer up through Instance at each call instead of keeping a reference,
    // so they also work after RestartAfter has built a new world.
    game::ChestsSynchronizer& Chests() { return *SynchronizersBase::Instance->chestsSynchronizer; }
    game::ShopDataSynchronizer& Shop() { return *SynchronizersBase::Instance->shopDataSynchronizer; }
    game::DailyPrizeSynchronizer& Daily() { return *SynchronizersBase::Instance->dailyPrizeSynchronizer; }
    int Coins() { return Shop().gameProgressData.GetCoins(); }
    int Gems() { return Shop().gameProgressData.GetGems(); }
    std::shared_ptr<game::Chest> Wooden() { return Chests().FindChestOfType(game::ChestType::Wooden); }

    // False both when nothing is at the path and when the object or one of its parents is
    // inactive, so a false result does not prove that the object exists.
    bool Shown(const std::string& path) {
        engine::GameObject* o = At(path);
        return o && o->IsActiveInHierarchy();
    }
    // A missing object or label gives a marker holding the path, so a failed comparison names the
    // place that was looked up instead of crashing on null.
    std::string TextAt(const std::string& path) {
        engine::GameObject* o = At(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    /// The daily panel, when it is open.
    game::PopupDaily* DailyPanel() {
        // Searches root by root and stops at the first panel found. Null means no root holds one,
        // which the tests also use to show that the panel has gone.
        for (auto& root : world->SceneRoots())
            if (auto* p = root->GetComponentInChildren<game::PopupDaily>()) return p;
        return nullptr;
    }
    /// The title of the newest open window, or "".
    std::string NewestWindowTitle() {
        game::PopupManager* m = game::PopupManager::Instance;
        // Goes from the back of the list. Entries whose window is gone, that are not a PopupWindow
        // or that have no title label are passed over, so the result can come from an older
        // window.
        for (auto it = m->activeWindows.rbegin(); it != m->activeWindows.rend(); ++it)
            if (game::AbstractPopup* p = it->Get())
                if (auto* w = dynamic_cast<game::PopupWindow*>(p))
                    if (engine::Text* t = w->topLabel.Get()) return t->text;
        return "";
    }
    static std::string Popup(const char* key) {
        const std::string k = key;
        // The wording lives in two groups, chosen by the key's text: "TopLabel.Bought" is looked
        // up under "Rewards", while "TopLabel.ChestsFull" matches none of the three words and is
        // looked up under "Popup".
        const bool own = k.find("Bought") != std::string::npos || k.find("AdFailed") != std::string::npos ||
                         k.find("AdSkipped") != std::string::npos;
        return game::TranslationManager::Word(own ? "Rewards" : "Popup", key);
    }
    void CloseWindows() {
        for (auto& w : game::PopupManager::Instance->activeWindows)
            if (game::AbstractPopup* p = w.Get()) p->Close();
        Step();
    }
    /// Collects the first start's daily prize so that its panel is out of the way.
    void TakeDailyPrize() {
        // The handler is called directly, and the wait then gives the panel time to glide away.
        // The first day's prize adds coins, so tests must read their starting balance after this
        // call. With no panel open it just waits.
        if (game::PopupDaily* p = DailyPanel()) p->OnButtonCLick();
        Wait(1.6f);
    }
    /// What a tap at the middle of the object at a path lands on.
    engine::GameObject* HitAt(const std::string& path) {
        engine::GameObject* o = At(path);
        auto* r = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) return nullptr;
        engine::Vector2 c[4];
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the
        // rectangle. The raycast returns whatever is in front at that point, which may be another
        // object than the one at the path.
        r->GetWorldCorners(c);
        return engine::EventSystem::Raycast({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
    }
    /// Presses the stand-in advertisement's close button, if one is showing.
    void CloseAdvertisement() {
        // Doing nothing when no advertisement is up lets the same steps serve outcomes that show
        // one and outcomes that do not.
        if (At("Advertisement/Close")) Press("Advertisement/Close");
    }

    std::unique_ptr<engine::ScopedClock> clock;
    // Shared with AdsGreenhouse::Provider, so changing its outcome during a test changes what the
    // running game gets from its next advertisement.
    std::shared_ptr<game::StandInAdsProvider> ads;
};

// Follows one wooden chest from purchase to opened cards. Its countdown has to come from stored
// time, because the game is closed for most of it.
TEST_F(RewardScreens, AChestBoughtInTheShopOpensAfterItsTimeAcrossRestarts) {
    Boot();
    TakeDailyPrize();
    const int coins = Coins();
    Press("Canvas/Main/Shop");
    Press("Canvas/Items/Wooden/BuyCoins");
    EXPECT_EQ(Coins(), coins - 150);
    ASSERT_EQ(Chests().data.GetChestsCount(), 1);
    EXPECT_EQ(NewestWindowTitle(), Popup("TopLabel.Bought"));
    CloseWindows();
    Press("Canvas/Back");

    // The chest's whole opening time. After a restart of full / 2 seconds the rest is full - full
    // / 2, which stays exact for odd values: of 7 seconds 3 have passed and 4 are left.
    const int full = Wooden()->timeToOpen;
    EXPECT_TRUE(Shown("Canvas/Main/Chests/Slot0/FilledBottom"));
    EXPECT_EQ(TextAt("Canvas/Main/Chests/Slot0/FilledBottom/Dial"), game::SlotItem::Dial(full));
    EXPECT_TRUE(Shown("Canvas/Main/Chests/Slot1/EmptyTop"));
    EXPECT_FALSE(Shown("Canvas/Main/ChestsBadge/Badge"));

    RestartAfter(full / 2);
    ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Chests().GetTimeLeft(), full - full / 2) << "the closed game's time counts";
    EXPECT_EQ(TextAt("Canvas/Main/Chests/Slot0/FilledBottom/Dial"), game::SlotItem::Dial(full - full / 2));
    EXPECT_FALSE(Shown("Canvas/Main/Chests/Slot0/ReadyBottom"));

    // On top of the half already gone this passes the end of the countdown, so the slot must
    // change from the dial to its ready state and light the menu badge.
    RestartAfter(full);
    EXPECT_TRUE(Shown("Canvas/Main/Chests/Slot0/ReadyBottom"));
    EXPECT_TRUE(Shown("Canvas/Main/ChestsBadge/Badge"));
    const int cards = 2;
    Press("Canvas/Main/Chests/Slot0/ReadyBottom/Open");
    ASSERT_EQ(world->ActiveSceneName(), "OnePlayScene");
    EXPECT_TRUE(Shown("Canvas/ChestOpen"));
    EXPECT_FALSE(Shown("Canvas/NewLevel"));
    EXPECT_FALSE(Shown("Canvas/ChestOpen/Back")) << "the chest wobbles first";
    // The room opens with a burst of light that takes the taps while it lasts.
    ASSERT_TRUE(Shown("Canvas/ChestOpen/Flash"));
    // The ray is aimed at the middle of the Back button, and the flash in front of it takes the
    // hit. The same ray after the wait must land on the button, which shows that the faded flash
    // no longer blocks taps.
    EXPECT_EQ(HitAt("Canvas/ChestOpen/Back"), At("Canvas/ChestOpen/Flash"));
    Wait(1.6f);
    EXPECT_FALSE(Shown("Canvas/ChestOpen/Flash")) << "it has faded and gone";
    EXPECT_FLOAT_EQ(engine::CanvasGroup::AlphaAt(At("Canvas/ChestOpen/Flash")), 0.0f);
    EXPECT_EQ(HitAt("Canvas/ChestOpen/Back"), At("Canvas/ChestOpen/Back")) << "a tap reaches the button";
    EXPECT_EQ(Chests().data.GetChestsCount(), 0);
    EXPECT_EQ(At("Canvas/ChestOpen/Cards")->ChildCount(), size_t(cards));
    EXPECT_TRUE(Shown("Canvas/ChestOpen/Back"));
    // What was saved is what is shown: the record read back has no chest either.
    Chests().Reload();
    EXPECT_EQ(Chests().data.GetChestsCount(), 0);
    Press("Canvas/ChestOpen/Back");
    EXPECT_EQ(world->ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(Shown("Canvas/Main/Chests/Slot0/EmptyTop"));
}

// Runs the same steps for three outcomes, each on a queue that holds one fresh wooden chest. Only
// a fully watched advertisement may end the countdown and turn on the ready slot and the badge.
TEST_F(RewardScreens, TheChestAdvertisementClearsTheTimerAndAFailedOneChangesNothing) {
    struct Case {
        game::StandInAdsProvider::Outcome outcome;
        bool ready;
    };
    const Case cases[] = {{game::StandInAdsProvider::Outcome::Ok, true},
                          {game::StandInAdsProvider::Outcome::Skip, false},
                          {game::StandInAdsProvider::Outcome::Fail, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        ads->outcome = c.outcome;
        // Takes the place of Boot, with no time passing. The outcome is set before it, so an
        // advertisement loaded while the game starts already has the new kind.
        RestartAfter(0);
        TakeDailyPrize();
        // The save carries over between cases, and a skipped or failed advertisement leaves its
        // chest behind. Each pass ends the first chest's countdown and opens it; the limit of
        // three stops the loop if the queue does not shrink, and the next assertion then reports
        // it.
        for (int open = 0; open < 3 && Chests().data.GetChestsCount() > 0; ++open) {
            Chests().DropTimeLeft();
            Chests().OpenChestAndStartOpeningNext();
        }
        ASSERT_EQ(Chests().data.GetChestsCount(), 0);
        ASSERT_TRUE(Chests().AddChest(*Wooden()));
        // The chest was added behind the screen's back, so the menu is loaded again to get a slot
        // with a WatchAd button for it.
        GoTo("MainMenu");
        const int before = Chests().GetTimeLeft();
        ASSERT_GT(before, 0);
        Press("Canvas/Main/Chests/Slot0/FilledBottom/WatchAd");
        Wait(0.5f);
        CloseAdvertisement();
        Step();
        EXPECT_EQ(Chests().GetTimeLeft() <= 0, c.ready);
        EXPECT_EQ(Shown("Canvas/Main/Chests/Slot0/ReadyBottom"), c.ready);
        EXPECT_EQ(Shown("Canvas/Main/ChestsBadge/Badge"), c.ready);
        if (!c.ready) {
            EXPECT_GE(Chests().GetTimeLeft(), before - 2) << "only the clock's seconds went";
        }
    }
}

// Each row presses one payment button and compares the change in both balances, the coin label,
// the window title and the saved coins.
TEST_F(RewardScreens, TheShopSellsForCoinsGemsAndAdvertisementsAndSaysWhatHappened) {
    Boot();
    TakeDailyPrize();
    Press("Canvas/Main/Shop");
    struct Case {
        const char* tile;
        const char* button;
        game::StandInAdsProvider::Outcome ads;
        int coins, gems;  // the change
        const char* window;
    };
    // The rows share one save, so their order matters: the coin changes -600, +500, +200 and 0
    // leave the player 100 above the start, and ChestOfGems must still cost more than that to be
    // refused.
    const Case cases[] = {
        {"BagOfGems", "BuyCoins", game::StandInAdsProvider::Outcome::Ok, -600, 10, "TopLabel.Bought"},
        {"BagOfGold", "BuyGems", game::StandInAdsProvider::Outcome::Ok, 500, -5, "TopLabel.Bought"},
        {"UniversalPack", "BuyAds", game::StandInAdsProvider::Outcome::Ok, 200, 2, "TopLabel.Bought"},
        {"TinyOfGold", "BuyAds", game::StandInAdsProvider::Outcome::Skip, 0, 0, "TopLabel.AdSkipped"},
        {"ChestOfGems", "BuyCoins", game::StandInAdsProvider::Outcome::Ok, 0, 0, "TopLabel.NotEnoughCoins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        ads->outcome = c.ads;
        // A fresh advertisement of the new kind for the next request.
        game::AdsGreenhouse::Instance->LoadRewarded1();
        // Taken anew for each row, so the expected numbers are changes and do not depend on the
        // starting balance.
        const int coins = Coins(), gems = Gems();
        Press(std::string("Canvas/Items/") + c.tile + "/" + c.button);
        Wait(0.5f);
        CloseAdvertisement();
        Step();
        EXPECT_EQ(Coins() - coins, c.coins);
        EXPECT_EQ(Gems() - gems, c.gems);
        EXPECT_EQ(TextAt("Canvas/Balance/Coins"), std::to_string(Coins()));
        EXPECT_EQ(NewestWindowTitle(), Popup(c.window));
        // Saved as shown.
        Shop().Reload();
        // The reload replaces the values in memory with the stored ones, so a purchase that was
        // shown but not written would fail here.
        EXPECT_EQ(Coins() - coins, c.coins);
        CloseWindows();
    }
    // Unlike the rows above, this one needs neither a wait nor a close: no advertisement comes up,
    // and the message is expected as soon as the button is pressed.
    ads->outcome = game::StandInAdsProvider::Outcome::Fail;
    game::AdsGreenhouse::Instance->LoadRewarded1();
    const int coins = Coins();
    Press("Canvas/Items/TinyOfGold/BuyAds");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(NewestWindowTitle(), Popup("TopLabel.AdFailed"));
}

TEST_F(RewardScreens, AFullChestQueueRefusesAChestAndTakesNothing) {
    Boot();
    TakeDailyPrize();
    while (Chests().HasSpaceForChest()) ASSERT_TRUE(Chests().AddChest(*Wooden()));
    Press("Canvas/Main/Shop");
    // The queue was filled directly, without paying, so a change in coins after this point could
    // come only from the refused purchase.
    const int coins = Coins(), queued = Chests().data.GetChestsCount();
    Press("Canvas/Items/Wooden/BuyCoins");
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Chests().data.GetChestsCount(), queued);
    EXPECT_EQ(NewestWindowTitle(), Popup("TopLabel.ChestsFull"));
    CloseWindows();
    Press("Canvas/Items/WoodenAd/BuyAds");
    // The same half second in which the other tests let an advertisement appear, so finding none
    // afterwards means that none was started.
    Wait(0.5f);
    EXPECT_EQ(At("Advertisement"), nullptr) << "no advertisement for a chest with nowhere to go";
    EXPECT_EQ(Chests().data.GetChestsCount(), queued);
}

// Walks the clock through the streak: a first prize, too early a return, the next day, a missed
// day and the last day of the cycle. The daily panel is what is tested, so TakeDailyPrize is not
// used.
TEST_F(RewardScreens, TheDailyPanelFollowsTheStreakAcrossDaysAMissedDayAndTheSeventh) {
    Boot();
    game::PopupDaily* panel = DailyPanel();
    ASSERT_NE(panel, nullptr) << "a prize is due on the first start";
    EXPECT_TRUE(Shown("Canvas/Main/Daily/Badge"));
    // Days count from 0 here, so index 0 is the first day and index 6 the seventh.
    EXPECT_EQ(panel->GetCurrentDayInt(), 0);
    EXPECT_EQ(panel->days[0].bkg.Get()->color, panel->currentDayColor);
    const int coins = Coins();
    Press(panel->buttonCollect.Get()->Path());
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(Shown("Canvas/Main/Daily/Badge")) << "the badge clears when the prize is taken";
    Wait(1.6f);
    EXPECT_EQ(DailyPanel(), nullptr);

    RestartAfter(3600);
    EXPECT_EQ(DailyPanel(), nullptr) << "nothing due within the day";

    // Together with the hour before, 19 hours have passed since the first prize: enough for the
    // second to be due, not so much that the streak is lost.
    RestartAfter(18 * 3600);
    panel = DailyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetCurrentDayInt(), 1);
    EXPECT_EQ(panel->days[1].bkg.Get()->color, panel->currentDayColor);
    EXPECT_EQ(panel->days[0].bkg.Get()->gameObject()->Find("Completed") != nullptr, true)
        << "day 1 is marked";
    const int gems = Gems();
    Press(panel->buttonCollect.Get()->Path());
    EXPECT_EQ(Gems(), gems + 1);
    EXPECT_FALSE(Shown(panel->buttonCollect.Get()->Path())) << "collected: the countdown shows instead";
    EXPECT_TRUE(Shown(panel->countdown.Get()->gameObject()->Path()));
    // The button is hidden by now, so the handler is called directly to imitate a press that
    // arrives while the panel is still leaving.
    panel->OnButtonCLick();
    EXPECT_EQ(Gems(), gems + 1) << "a second press in the glide pays nothing";
    Wait(1.6f);

    // 54 hours, three times the step that brought the second prize. The panel opens again, but at
    // the first day and without the completed mark.
    RestartAfter(3 * 18 * 3600);
    panel = DailyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetCurrentDayInt(), 0) << "a missed day starts the streak over";
    EXPECT_EQ(panel->days[0].bkg.Get()->gameObject()->Find("Completed"), nullptr);
    // Closed without collecting, so this prize is not paid and the streak is set by hand below.
    panel->Close();
    Step();

    // Six prizes taken and the next one due ten seconds ago puts the panel on index 6 without
    // playing six days. It must be saved before the restart, since the new game starts from the
    // stored record.
    Daily().data.PrizesTakenConsecutively = 6;
    Daily().data.NextPrizeAt = int(clock->Now()) - 10;
    Daily().SaveData();
    RestartAfter(0);
    panel = DailyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetCurrentDayInt(), 6);
    const int chests = Chests().data.GetChestsCount();
    Press(panel->buttonCollect.Get()->Path());
    EXPECT_EQ(Chests().data.GetChestsCount(), chests + 1) << "the seventh day gives a chest";
    EXPECT_EQ(Daily().data.PrizesTakenConsecutively, 0) << "and the cycle starts over";
}

TEST_F(RewardScreens, AReachedAchievementIsClaimedOnceAndItsBadgeClears) {
    Boot();
    TakeDailyPrize();
    game::AchievementSynchronizer& sync = *SynchronizersBase::Instance->achievementSynchronizer;
    // Index 2 in the resources is the row named Row2 on the screen. The shared pointer is the
    // synchronizer's own entry, so setting its progress below is what SaveProgress stores.
    std::shared_ptr<game::Achievement> goal = sync.GetAchievementResources().at(2);
    goal->saveable.CurrentProgress = goal->ProgressMax;
    sync.SaveProgress();
    GoTo("MainMenu");
    EXPECT_TRUE(Shown("Canvas/Main/Achievements/Badge"));
    EXPECT_EQ(TextAt("Canvas/Main/Achievements/Badge/Count"), "1");

    Press("Canvas/Main/Achievements");
    ASSERT_EQ(world->ActiveSceneName(), "Achievements");
    const std::string row = "Canvas/List/Content/Row2";
    EXPECT_TRUE(Shown(row + "/Claim"));
    EXPECT_TRUE(Shown("Canvas/List/Content/Row0/InProgress"));
    const int coins = Coins(), gems = Gems();
    Press(row + "/Claim");
    // The reward may be coins or gems, so both changes are added: 50 coins and no gems counts as
    // 50, and so does the reverse.
    const int paid = (Coins() - coins) + (Gems() - gems);
    EXPECT_EQ(paid, goal->Reward);
    EXPECT_TRUE(Shown(row + "/Claimed"));
    EXPECT_FALSE(Shown(row + "/Claim"));
    // The claim button is hidden after the first claim, so the second attempt goes straight to the
    // handler, which has to refuse it by itself.
    At(row)->GetComponent<game::AchievementItem>()->OnClaimReward();
    EXPECT_EQ((Coins() - coins) + (Gems() - gems), paid) << "paid once";
    sync.Reload();
    // Fetched from the synchronizer again, not read from goal, so that the check sees what the
    // reload brought in.
    EXPECT_TRUE(sync.GetAchievementResources().at(2)->saveable.IsCompleted) << "the claim is saved";

    Press("Canvas/Back");
    EXPECT_FALSE(Shown("Canvas/Main/Achievements/Badge"));
}

TEST_F(RewardScreens, ALevelUpOpensTheLevelUpRoomOnceAndPaysOnce) {
    Boot();
    TakeDailyPrize();
    const int level = Shop().gameProgressData.levelData.Level;
    // Read before the experience is added, so the difference taken later holds the whole level-up
    // payment, whichever step pays it.
    const int coins = Coins();
    // A battle's experience, then the result screen's way back to the menu.
    Shop().AddExp(Shop().gameProgressData.levelData.NextLevelExp);
    ASSERT_EQ(Shop().gameProgressData.levelData.Level, level + 1);
    GoTo("MainMenu");
    // GoTo has already run two frames of the menu; one more leaves time for the menu to send the
    // player on to the level-up room.
    Step();
    ASSERT_EQ(world->ActiveSceneName(), "OnePlayScene");
    EXPECT_TRUE(Shown("Canvas/NewLevel"));
    EXPECT_FALSE(Shown("Canvas/ChestOpen"));
    EXPECT_EQ(TextAt("Canvas/NewLevel/Star/Level"), std::to_string(level + 1));
    const int paid = Coins() - coins;
    // The amount is drawn from a fixed set, so the test accepts its five values and then holds the
    // label and the later balance to the one that was paid.
    EXPECT_TRUE(paid == 100 || paid == 120 || paid == 150 || paid == 180 || paid == 200) << paid;
    EXPECT_EQ(TextAt("Canvas/NewLevel/Coins/Amount"), std::to_string(paid));
    Press("Canvas/NewLevel/Back");
    EXPECT_EQ(world->ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Coins(), coins + paid) << "coming back pays nothing more";
}

TEST_F(RewardScreens, TheDevelopersChestSceneQueuesAChestAndNoMenuLeadsThere) {
    Boot();
    TakeDailyPrize();
    ASSERT_EQ(Chests().data.GetChestsCount(), 0);
    GoTo("DeveloperChest");
    // Extra frames for the second scene change: the developer scene queues its chest and then
    // loads the menu itself.
    Step(2);
    EXPECT_EQ(world->ActiveSceneName(), "MainMenu") << "it goes on to the menu at once";
    ASSERT_EQ(Chests().data.GetChestsCount(), 1);
    EXPECT_EQ(Chests().GetLastChest()->GetName(), Wooden()->GetName());
    EXPECT_TRUE(Shown("Canvas/Main/Chests/Slot0/FilledBottom"));
    // Players never meet it: no shipped scene or template has a way to it.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(engine::Resources::DefaultRoot())) {
        // The scene's own file and build.json may hold the name. Every other JSON file under the
        // resource root is read whole and searched as plain text, so a mention in whatever field
        // fails the test.
        if (entry.path().extension() != ".json" || entry.path().stem() == "DeveloperChest") continue;
        if (entry.path().filename() == "build.json") continue;
        std::ifstream in(entry.path());
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(all.find("DeveloperChest"), std::string::npos) << entry.path();
    }
}

TEST(RewardTexts, TheDialAndTheProgressCounterReadAsThePlayerExpects) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. A countdown that has run past its end
    // gives negative seconds and must read as zero.
    const std::pair<int, const char*> dials[] = {
        {3725, "01:02:05"}, {0, "00:00:00"}, {-5, "00:00:00"}, {59, "00:00:59"}};
    for (auto [seconds, shown] : dials) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(game::SlotItem::Dial(seconds), shown);
    }
    // Halves go to the even number: 2.5 shows as 2 and 3.5 as 4. The space after the digit keeps
    // "3 " from matching "30", and rfind at position 0 tests for a prefix.
    const std::pair<float, const char*> counters[] = {{3.0f, "3 "}, {2.5f, "2 "}, {3.5f, "4 "}};
    for (auto [progress, start] : counters) {
        SCOPED_TRACE(progress);
        EXPECT_EQ(game::AchievementItem::Counter(progress, 10.0f).rfind(start, 0), 0u);
        EXPECT_NE(game::AchievementItem::Counter(progress, 10.0f).find("/ 10"), std::string::npos);
    }
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

/// Every control of a reward screen can be reached with the arrows alone, from the first focus.
class RewardNavigation : public RewardScreens {
protected:
    // Searches the screen as a graph whose steps are the four arrow directions, starting from the
    // control that the first arrow press focuses. Returns the paths of the candidates it did not
    // get to, so an empty list means success; a screen with no navigator gives a marker that fails
    // the comparison.
    std::vector<std::string> Unreached() {
        game::MenuNavigator* nav = world->FindObjectOfType<game::MenuNavigator>();
        if (!nav) return {"<no navigator>"};
        std::vector<engine::Selectable*> all = nav->Candidates();
        // With no focus set, the move that follows picks the screen's first control, as it would
        // for a player's first key press.
        nav->focused.Reset();
        nav->MoveFocus({1, 0});
        std::set<engine::Selectable*> seen;
        std::vector<engine::Selectable*> todo;
        if (engine::Selectable* first = nav->focused.Get()) todo.push_back(first);
        while (!todo.empty()) {
            engine::Selectable* s = todo.back();
            todo.pop_back();
            // A control can be waiting more than once, since several neighbours may lead to it.
            // Skipping those already seen is what ends the search on layouts whose arrows run in
            // circles.
            if (!seen.insert(s).second) continue;
            for (engine::Vector2 d : {engine::Vector2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                // The focus goes back to this control before each direction, because a successful
                // move has left it on a neighbour.
                nav->focused = s;
                if (nav->MoveFocus(d))
                    if (engine::Selectable* next = nav->focused.Get()) todo.push_back(next);
            }
        }
        std::vector<std::string> missing;
        for (engine::Selectable* s : all)
            if (!seen.count(s)) missing.push_back(s->gameObject()->Path());
        return missing;
    }
};

TEST_F(RewardNavigation, TheArrowsReachEveryControlOfEveryRewardScreen) {
    Boot();
    EXPECT_EQ(Unreached(), std::vector<std::string>{}) << "the daily panel";
    TakeDailyPrize();
    // A chest in the queue brings a filled slot with its own button onto the menu, so the search
    // covers that control too.
    ASSERT_TRUE(Chests().AddChest(*Wooden()));
    GoTo("MainMenu");
    EXPECT_EQ(Unreached(), std::vector<std::string>{}) << "the main menu with a chest";
    for (const char* scene : {"ShopMenu", "Achievements"}) {
        GoTo(scene);
        ASSERT_EQ(world->ActiveSceneName(), scene);
        EXPECT_EQ(Unreached(), std::vector<std::string>{}) << scene;
    }
    // The room is chosen before the scene loads, because the one scene serves both the chest and
    // the level-up.
    ASSERT_TRUE(game::OnePlaySceneSwitch::ChooseRoomNamed("NewLevel"));
    GoTo("OnePlayScene");
    EXPECT_EQ(Unreached(), std::vector<std::string>{}) << "the level-up room";
}

}  // namespace
}  // namespace menu_test
