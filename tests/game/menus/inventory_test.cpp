// The shipped inventory from the main menu: cards as the collection holds them, the upgrade and its
// refusals, the rows' scrolling, and the player's strip following the progress record.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/input/key_code.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/localization/translation_manager.h"
#include "game/menus/card.h"
#include "game/menus/cards_scroll_view.h"
#include "game/menus/popup_manager.h"
#include "game/menus/screens/cards_scroll_loader.h"
#include "game/menus/screens/cards_scrolls_group.h"
#include "game/menus/screens/inventory_tabs.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/ui_fx/menu_navigator.h"
#include "game/units/unit.h"
#include "menu_fixture.h"

namespace game {
namespace {

// Drives the shipped menus by object path and compares what the widgets show with the live records
// behind them. A test boots to the main menu, changes the records through the synchronizers, then
// presses its way into the inventory, so the rows are built from the changed data. Some helpers
// reach the persistence singletons, others find objects, texts and cards in the open scene. The
// former dereference SynchronizersBase::Instance unchecked, so Boot or Open comes first. Card
// pointers and paths belong to the scene they were found in.
class Inventory : public menu_test::MenuFixture {
protected:
    ShopDataSynchronizer& Shop() { return *SynchronizersBase::Instance->shopDataSynchronizer; }
    UnitSynchronizer& Units() { return *SynchronizersBase::Instance->unitSynchronizer; }
    // Reaches an exact balance by adding the difference, which is negative when the player has
    // more: from 5200 to 321 it adds -4879. The save keeps a later GameProgressData::Load in step
    // with memory.
    void SetCoins(int coins) {
        GameProgressData& d = Shop().gameProgressData;
        d.AddCoins(coins - d.GetCoins());
        Shop().SaveData();
    }
    // A missing object or Text comes back as a readable placeholder, so a failed comparison names
    // the path that was wrong.
    std::string TextAt(const std::string& path) {
        engine::GameObject* o = At(path);
        if (!o) return "<no " + path + ">";
        auto* t = o->GetComponent<engine::Text>();
        return t ? t->text : "<no text at " + path + ">";
    }
    // A path that finds nothing counts as not shown, the same as an object switched off itself or
    // through a parent.
    bool Shown(const std::string& path) {
        engine::GameObject* o = At(path);
        return o && o->IsActiveInHierarchy();
    }
    /// Opens the inventory from the main menu on the tanks row.
    void Open() {
        Boot();
        Press("Canvas/Main/Inventory");
        // A failed ASSERT here returns from this helper alone; the calling test goes on.
        ASSERT_EQ(world->ActiveSceneName(), "Inventory");
        Press("Canvas/TabTanks");
    }
    // Null when no rows group is registered. CardOf checks for that; tests that call this directly
    // rely on the inventory being open.
    CardsScrollLoader* Row(GameType kind = GameType::Tanks) {
        return CardsScrollsGroup::Instance ? CardsScrollsGroup::Instance->GetLoaderByType(kind) : nullptr;
    }
    /// The card of a definition in the tanks row and its path from the canvas.
    Card* CardOf(const Unit& unit, std::string* path = nullptr) {
        CardsScrollLoader* row = Row();
        if (!row) return nullptr;
        // Cards are matched by the address of their definition, not by its name, so the unit must
        // be the very object the synchronizer handed out. A copy read again from disk finds no
        // card.
        for (Card* c : row->Cards())
            if (c->unitData.get() == &unit) {
                if (path) *path = "Canvas/RowTanks/Content/" + c->gameObject()->name;
                return c;
            }
        return nullptr;
    }
    std::shared_ptr<Unit> Tank(const std::string& name) { return Units().GetUnit(name); }
};

// One card for each state, with the player at level 5: Thunder unlocks at 8 and stays locked,
// Hornet unlocks at 2 but has no copies, Bulldog has the 2 copies its first upgrade takes. The
// records change after Boot and before the inventory opens, so the cards are filled from them.
// Level 0 in a record reads "Level 1" on its card.
TEST_F(Inventory, CardsShowLockedWinnableAndReadyCardsAsTheCollectionHoldsThem) {
    Boot();
    Shop().gameProgressData.levelData.Level = 5;
    auto locked = Tank("Thunder");
    auto winnable = Tank("Hornet");
    auto ready = Tank("Bulldog");
    ASSERT_TRUE(locked && winnable && ready);
    locked->UnlocksAt = 8, locked->CardsAmount = 0, locked->Level = 0;
    winnable->UnlocksAt = 2, winnable->CardsAmount = 0, winnable->Level = 0;
    ready->UnlocksAt = 1, ready->CardsAmount = 2, ready->Level = 0;
    // The fields above were set directly, so the copies needed for the next level are recounted
    // here; the "0/2" and "2/2" expected below have to match level 0.
    for (auto* u : {locked.get(), winnable.get(), ready.get()}) u->UpdateNextCardsAmount();
    Press("Canvas/Main/Inventory");
    Press("Canvas/TabTanks");

    // What each state should show. The label names the unlock level on a locked card, says there
    // are no copies on a winnable one and is hidden on a ready one.
    struct Case {
        std::shared_ptr<Unit> unit;
        bool locked;
        const char* lockedLabel;  // nullptr: hidden
        bool upgradePart, upgradeButton, picture;
        const char* level;
        const char* cards;
    } cases[] = {
        {locked, true, "Level 8", false, false, false, "Level 1", "0/2"},
        {winnable, false, "No cards", false, false, true, "Level 1", "0/2"},
        {ready, false, nullptr, true, true, true, "Level 1", "2/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->FileName);
        std::string path;
        Card* card = CardOf(*c.unit, &path);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isLocked, c.locked);
        EXPECT_EQ(Shown(path + "/LockedLabel"), c.lockedLabel != nullptr);
        if (c.lockedLabel) EXPECT_EQ(TextAt(path + "/LockedLabel"), c.lockedLabel);
        EXPECT_EQ(Shown(path + "/Face/Locked"), c.locked);
        EXPECT_EQ(Shown(path + "/Upgrade"), c.upgradePart);
        EXPECT_EQ(Shown(path + "/Upgrade/UpgradeButton"), c.upgradeButton);
        EXPECT_EQ(TextAt(path + "/Face/Front/Level"), c.level);
        EXPECT_EQ(TextAt(path + "/Upgrade/Cards/Amount"), c.cards);
        auto* picture = At(path + "/Face/Front/Unit")->GetComponent<engine::Image>();
        // An enabled Image without a sprite doesn't count as showing the unit.
        EXPECT_EQ(picture->IsEnabled() && !picture->sprite.IsEmpty(), c.picture) << "still picture";
        auto* fill = At(path + "/Upgrade/Cards/Fill")->GetComponent<engine::Image>();
        // The fill has the upgrade colour exactly when the upgrade button is offered, so one
        // expected value serves both checks.
        EXPECT_EQ(fill->color == card->cardsSliderUpgrade, c.upgradeButton) << "slider colour";
        auto* background = At(path + "/Background")->GetComponent<engine::Image>();
        EXPECT_FALSE(background->sprite.IsEmpty());
        int featureIcons = 0;
        for (const auto& icon : At(path + "/Face/Front/Feature")->Children())
            featureIcons += icon->IsActiveSelf();
        EXPECT_EQ(featureIcons, 1) << "one feature icon";
    }
    // Owned first, then winnable, then locked.
    std::vector<Card*> row = Row()->Cards();
    // front and back are undefined on an empty vector, so the test has to stop here first.
    ASSERT_FALSE(row.empty());
    EXPECT_TRUE(row.front()->unitData->IsBought());
    EXPECT_EQ(row.back()->unitData, locked);
}

// The copies suffice, so the button is offered, and the refusal comes only after the player
// accepts. The checks then cover the unit in memory, its save text, the coins in memory and the
// coins on disk.
TEST_F(Inventory, AnUpgradeRefusedForCoinsChangesNothingAndItsWindowLeadsToTheShop) {
    Boot();
    auto unit = Tank("TinyGunner");
    ASSERT_TRUE(unit);
    unit->CardsAmount = 2;
    unit->Save();
    // One coin short is the highest balance that must still be refused.
    SetCoins(unit->GetUpgradePrice() - 1);
    // Compared again after the refusal, so a change to any field that goes into the save is
    // noticed, not only to the level and the copies.
    const std::string fileBefore = unit->ToSaveJson();
    Press("Canvas/Main/Inventory");
    Press("Canvas/TabTanks");
    std::string path;
    ASSERT_NE(CardOf(*unit, &path), nullptr);
    Press(path + "/Upgrade/UpgradeButton");
    ASSERT_TRUE(Shown("Canvas/PopupWindow")) << "the upgrade asks first";
    EXPECT_EQ(TextAt("Canvas/PopupWindow/Window/Accept/Label"), std::to_string(unit->GetUpgradePrice()));
    Press("Canvas/PopupWindow/Window/Accept");
    EXPECT_EQ(unit->Level, 0);
    EXPECT_EQ(unit->CardsAmount, 2);
    EXPECT_EQ(unit->ToSaveJson(), fileBefore);
    EXPECT_EQ(Shop().gameProgressData.GetCoins(), unit->GetUpgradePrice() - 1);
    EXPECT_EQ(GameProgressData::Load().GetCoins(), unit->GetUpgradePrice() - 1);
    // The question and the refusal appear under the same path, so the title checked next is what
    // tells them apart.
    ASSERT_TRUE(Shown("Canvas/PopupWindow")) << "the not-enough-coins window";
    EXPECT_EQ(TextAt("Canvas/PopupWindow/Window/Top"), "Not enough coins!");
    Press("Canvas/PopupWindow/Window/Accept");
    EXPECT_EQ(world->ActiveSceneName(), "ShopMenu");
}

// Level 0 with 2 copies becomes level 1 with none, shown as "Level 2" and "0/3", while the coins
// drop from 5000 by the price on the card. The result is checked on the widgets, in memory and on
// disk.
TEST_F(Inventory, AnUpgradePaysCoinsAndCopiesRaisesTheCardOnceAndTheBalanceFollows) {
    Boot();
    auto unit = Tank("TinyGunner");
    ASSERT_TRUE(unit);
    unit->CardsAmount = 2;
    unit->Level = 0;
    unit->UpdateNextCardsAmount();
    unit->Save();
    SetCoins(5000);
    int upgrades = 0;
    // The handler already in place is kept and called from the wrapper, so whatever the game
    // hooked up still runs. It is put back after the presses because the wrapper refers to the
    // local counter, which ends with this test.
    auto before = ProgressEvents::OnCardUpgraded;
    ProgressEvents::OnCardUpgraded = [&upgrades, before] {
        ++upgrades;
        if (before) before();
    };
    Press("Canvas/Main/Inventory");
    Press("Canvas/TabTanks");
    EXPECT_EQ(TextAt("Canvas/Balance/Coins/Amount"), "5000");
    std::string path;
    Card* card = CardOf(*unit, &path);
    ASSERT_NE(card, nullptr);
    // Read before the press: afterwards the card stands at another level, and the checks need the
    // price that was paid.
    const int price = card->upgradePrice;
    ASSERT_GT(price, 0);
    Press(path + "/Upgrade/UpgradeButton");
    Press("Canvas/PopupWindow/Window/Accept");
    ProgressEvents::OnCardUpgraded = before;
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(TextAt(path + "/Face/Front/Level"), "Level 2");
    EXPECT_EQ(TextAt(path + "/Upgrade/Cards/Amount"), "0/3");
    EXPECT_FALSE(Shown(path + "/Upgrade/UpgradeButton"));
    EXPECT_EQ(Shop().gameProgressData.GetCoins(), 5000 - price);
    EXPECT_EQ(TextAt("Canvas/Balance/Coins/Amount"), std::to_string(5000 - price))
        << "the balance follows the pay";
    // Both records on disk.
    EXPECT_EQ(GameProgressData::Load().GetCoins(), 5000 - price);
    // Loads the file into a separate empty unit under the same file name, so the checks see what
    // was saved and not the object the upgrade changed in memory.
    auto reread = std::dynamic_pointer_cast<Unit>(unit->CreateEmpty());
    reread->FileName = unit->FileName;
    ASSERT_TRUE(reread->Reload());
    EXPECT_EQ(reread->Level, 1);
    EXPECT_EQ(reread->CardsAmount, 0);
    EXPECT_FALSE(Shown("Canvas/PopupWindow"));
}

// Calls on the shop synchronizer must reach the strip before they return, so the texts are
// compared with no Step in between. The marker is different: it stays as it was until the menu
// scene is entered again.
TEST_F(Inventory, TheMainMenuStripFollowsPayExperienceAndTheUpgradeMarker) {
    Boot();
    SetCoins(321);
    EXPECT_EQ(TextAt("Canvas/Main/PlayerData/Coins/Amount"), "321");
    Shop().AddCoins(79);
    EXPECT_EQ(TextAt("Canvas/Main/PlayerData/Coins/Amount"), "400") << "at once, without a frame";
    Shop().AddGems(5);
    EXPECT_EQ(TextAt("Canvas/Main/PlayerData/Gems/Amount"),
              std::to_string(Shop().gameProgressData.GetGems()));
    // A reference, not a copy, so the figures compared after AddExp are the new ones even if the
    // point raised the level.
    const LevelData& l = Shop().gameProgressData.levelData;
    Shop().AddExp(1);
    EXPECT_EQ(TextAt("Canvas/Main/PlayerData/Exp/Text"),
              std::to_string(l.CurrentExp) + "/" + std::to_string(l.NextLevelExp));
    EXPECT_EQ(TextAt("Canvas/Main/PlayerData/Star/Level"), std::to_string(l.Level));
    auto* bar = At("Canvas/Main/PlayerData/Exp")->GetComponent<engine::Slider>();
    // The bar holds a fraction of the level, not points: 1 of 4 would be 0.25.
    EXPECT_FLOAT_EQ(bar->value(), float(l.CurrentExp) / float(l.NextLevelExp));

    // The marker is shown when some card has its copies, read when the menu starts.
    EXPECT_FALSE(Shown("Canvas/Main/Inventory/Notification"));
    Tank("TinyGunner")->CardsAmount = 5;
    Press("Canvas/Main/Statistics");
    Press("Canvas/Back");
    EXPECT_TRUE(Shown("Canvas/Main/Inventory/Notification"));
}

namespace {
// An upright rectangle in world coordinates. The comparisons below need x0 <= x1 and y0 <= y1.
struct Box {
    float x0, y0, x1, y1;
};
// Takes two opposite corners, the first and third of the four, so the box is right only for
// rectangles that aren't rotated.
Box WorldBox(engine::GameObject* o) {
    engine::Vector2 c[4];
    o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}
// The comparisons are strict, so boxes that share an edge don't overlap: a bar from 10 to 20
// beside a card that starts at 20 passes.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
// Half a unit of slack on each side allows for rounding: with an outer edge at 100, an inner one
// at 99.6 is still inside and one at 99.4 is not.
bool Inside(const Box& in, const Box& out) {
    return in.x0 >= out.x0 - 0.5f && in.x1 <= out.x1 + 0.5f && in.y0 >= out.y0 - 0.5f &&
           in.y1 <= out.y1 + 0.5f;
}
}  // namespace

// Two resolutions by four languages give eight rounds, each in a world of its own, since the names
// change length with the language and the layout changes with the size.
TEST_F(Inventory, TheFocusFrameSitsRoundACardAndLeavesItsNameInSight) {
    const std::pair<int, int> sizes[] = {{1280, 720}, {2400, 1080}};
    for (auto [w, h] : sizes)
        for (const char* language : {"en", "de", "ua", "bel"}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(h));
            engine::Screen::SetResolution(w, h, false);
            // Built after the resolution is set, so the scenes are laid out for that size from the
            // start.
            world = std::make_unique<engine::Engine>();
            engine::SceneFiles::Install(*world);
            Open();
            // The inventory is already open here, so the names on its cards have to follow the
            // change; the frame after it comes before any measuring.
            TranslationManager::ChangeLanguage(language);
            Step();
            MenuNavigator* nav = world->FindObjectOfType<MenuNavigator>();
            ASSERT_NE(nav, nullptr);
            // From the tabs down onto the row, then along it: every card the keys reach.
            std::set<Card*> seen;
            ASSERT_TRUE(nav->MoveFocus({0, -1}));
            for (int i = 0; i < 12; ++i) {
                // The result is ignored, as the focus may run out of cards before twelve moves; a
                // card met twice counts once in the set.
                nav->MoveFocus(i == 0 ? engine::Vector2{0, -1} : engine::Vector2{1, 0});
                Step();
                engine::GameObject* focused = nav->focused ? nav->focused->gameObject() : nullptr;
                Card* card = focused ? focused->GetComponentInParent<Card>() : nullptr;
                // Focus on anything but a card's Face isn't measured. The count after the loop
                // keeps the test from passing with nothing checked.
                if (!card || focused->name != "Face") continue;
                seen.insert(card);
                engine::Text* name = card->Name1.Get();
                ASSERT_NE(name, nullptr);
                EXPECT_TRUE(name->bestFit)
                    << "a long name shrinks and takes two lines rather than running over";
                const Box nameBox = WorldBox(name->gameObject()), cardBox = WorldBox(card->gameObject());
                EXPECT_TRUE(Inside(nameBox, cardBox)) << name->text << ": the name stays on its card";
                engine::GameObject* frame = nav->focusFrame.Get();
                ASSERT_NE(frame, nullptr);
                // Each bar is tested alone, because one box round the whole frame would take in
                // the card it surrounds.
                for (const auto& bar : frame->Children()) {
                    const Box b = WorldBox(bar.get());
                    EXPECT_FALSE(Overlap(b, nameBox)) << bar->name << " bar over " << name->text;
                    EXPECT_FALSE(Overlap(b, cardBox)) << bar->name << " bar inside the card";
                }
            }
            EXPECT_GE(seen.size(), 3u) << "the keys reach the cards";
            world.reset();
        }
}

// The steps build on each other at every size: the wheel shows whether the row has anywhere to
// scroll, the keys carry it away from its start, and the finger brings it back to 0.
TEST_F(Inventory, RowsScrollWithTheWheelAFingerAndTheFocus) {
    struct Size {
        int w, h;
    } sizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        engine::Screen::SetResolution(size.w, size.h, false);
        world = std::make_unique<engine::Engine>();
        engine::SceneFiles::Install(*world);
        Open();
        auto* view = At("Canvas/RowTanks")->GetComponent<CardsScrollView>();
        ASSERT_NE(view, nullptr);
        std::vector<Card*> cards = Row()->Cards();
        ASSERT_GE(cards.size(), 5u);
        Step();
        EXPECT_EQ(view->Offset(), 0.0f);
        // The wheel over the row moves on along it.
        engine::Input::MoveMouse({size.w * 0.5f, size.h * 0.45f});
        engine::Input::ScrollMouse({0, -1});
        Step();
        const float wheeled = view->Offset();
        // Where the whole row fits the screen, the wheel leaves the offset at 0, and the check
        // after the keys is then skipped.
        const bool rowLongerThanView = wheeled > 0.0f;
        // The keys walk the focus along the cards and the row keeps the focused card in sight.
        for (int i = 0; i < 12; ++i) {
            // Press and release get a frame each, so the twelve rounds are separate presses and
            // not one held key.
            engine::Input::PressKey(engine::KeyCode::RightArrow);
            Step();
            engine::Input::ReleaseKey(engine::KeyCode::RightArrow);
            Step();
        }
        MenuNavigator* nav = world->FindObjectOfType<MenuNavigator>();
        ASSERT_NE(nav, nullptr);
        ASSERT_NE(nav->focused.Get(), nullptr);
        engine::GameObject* focused = nav->focused->gameObject();
        auto* r = focused->GetComponent<engine::RectTransform>();
        engine::Vector2 corners[4];
        r->GetWorldCorners(corners);
        // World x is compared directly with the screen's width, with one unit of slack at either
        // edge.
        EXPECT_GE(corners[0].x, -1.0f) << focused->name << " is in sight";
        EXPECT_LE(corners[2].x, size.w + 1.0f) << focused->name << " is in sight";
        if (rowLongerThanView) EXPECT_GT(view->Offset(), 0.0f);
        // A finger dragging right brings the start back; the row never scrolls past its start.
        engine::Input::PressFinger(1, {size.w * 0.5f, size.h * 0.4f});
        Step();
        // Twenty moves of 100 add up to 2000, and the release repeats the last position (640 +
        // 2000 = 2640 on a 1280 wide screen), so lifting the finger adds no jump.
        for (int i = 0; i < 20; ++i) {
            engine::Input::MoveFinger(1, {size.w * 0.5f + 100.0f * (i + 1), size.h * 0.4f});
            Step();
        }
        engine::Input::ReleaseFinger(1, {size.w * 0.5f + 2000.0f, size.h * 0.4f});
        Step();
        EXPECT_EQ(view->Offset(), 0.0f);
        world.reset();
    }
    world = std::make_unique<engine::Engine>();
}

}  // namespace
}  // namespace game
