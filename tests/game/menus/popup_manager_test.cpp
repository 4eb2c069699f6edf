// Modal windows: the shipped window template, the dimming layer behind open windows, the three
// buttons, texts as keys or as they are, and the not-enough-money windows that lead to the shop.

#include "game/menus/popup_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/popup_window.h"

namespace game {
namespace {

// Runs PopupManager with the shipped window template in a small world of its own. The scene loader
// makes an empty Canvas for a scene and records its name in loads, which shows where a button led.
// The manager's holder persists across scene loads, while the canvas, the windows and the dimming
// layer go with their scene. Open creates a window and steps a frame; after a click or Close the
// tests step again before they look at what is left.
class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        windowTemplate = engine::Resources::Load<engine::Template>("UI Source/Menus/PopupWindow");
        ASSERT_TRUE(windowTemplate);
        world.SetSceneLoader([this](engine::Engine& w, const std::string& name) {
            loads.push_back(name);
            // Reports success without making a canvas, which gives a scene that loads well but has
            // nowhere to put a window.
            if (name == "NoCanvas") return true;
            engine::GameObject* canvas = w.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            return true;
        });
        engine::GameObject* holder = world.CreateObject("Systems");
        manager = holder->AddComponent<PopupManager>();
        // The manager has to outlive scene changes, starting with the load on the next line, which
        // would otherwise take it away.
        world.DontDestroyOnLoad(holder);
        ASSERT_TRUE(world.LoadSceneNow("Menu"));
        world.Step(0.02f);
    }

    // Two buttons whose actions count on the fixture. The alternate button keeps its default, and
    // one test relies on that leaving it hidden.
    PopupWindowData Data(const std::string& top, bool translate = false) {
        PopupWindowData d;
        d.popup = windowTemplate;
        d.translate = translate;
        d.topLabel = top;
        d.infoLabel = "info of " + top;
        d.buttonAccept = ButtonData{true, {}, "Yes", [this] { ++accepted; }};
        d.buttonDecline = ButtonData{true, {}, "No", [this] { ++declined; }};
        return d;
    }
    // Null when CreatePopup makes no window.
    PopupWindow* Open(const PopupWindowData& d) {
        engine::GameObject* made = manager->CreatePopup(d);
        if (!made) return nullptr;
        world.Step(0.02f);  // windows register before their first frame
        return made->GetComponentInChildren<PopupWindow>(true);
    }
    engine::GameObject* Fading() { return manager->Fading.Get(); }
    // Paths start below the window's own object. Both the object and its Text must exist, as
    // nothing is checked here.
    static std::string TextAt(PopupWindow* w, const char* path) {
        return w->gameObject()->Find(path)->GetComponent<engine::Text>()->text;
    }
    static void Click(PopupWindow* w, const char* path) {
        w->gameObject()->Find(path)->GetComponent<engine::Button>()->Click();
    }

    // Declared ahead of the world, so it is constructed before it and destroyed after it, and
    // covers the world's whole life.
    engine::LogCapture log;
    engine::Engine world;
    std::shared_ptr<engine::Template> windowTemplate;
    PopupManager* manager = nullptr;
    std::vector<std::string> loads;
    int accepted = 0, declined = 0;
};

// Two windows are closed one at a time: the layer stays on at 2 and at 1, goes off at 0, and comes
// back with a third window.
TEST_F(Popups, TheDimmingLayerStaysWhileAnyWindowIsOpen) {
    PopupWindow* first = Open(Data("first"));
    PopupWindow* second = Open(Data("second"));
    ASSERT_TRUE(first && second);
    ASSERT_NE(Fading(), nullptr);
    EXPECT_EQ(Fading()->name, "PopupFading");
    EXPECT_TRUE(Fading()->IsActiveSelf());
    EXPECT_EQ(manager->OpenCount(), 2u);
    // The layer lies over the screen and under the windows.
    engine::GameObject* canvas = manager->canvas->gameObject();
    // The layer and two windows make three. Child 0 is drawn first, which puts the layer under the
    // windows, and anchors from 0,0 to 1,1 stretch it over the whole canvas.
    ASSERT_EQ(canvas->ChildCount(), 3u);
    EXPECT_EQ(canvas->GetChild(0), Fading());
    auto* rect = Fading()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin, engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax, engine::Vector2(1, 1));

    // One window is closed from code and the other by its button; either way has to lower the
    // count.
    first->Close();
    world.Step(0.02f);
    EXPECT_EQ(manager->OpenCount(), 1u);
    EXPECT_TRUE(Fading()->IsActiveSelf());
    Click(second, "Window/Accept");
    world.Step(0.02f);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(manager->OpenCount(), 0u);
    EXPECT_FALSE(Fading()->IsActiveSelf());

    // A window opened later uses the same layer again.
    Open(Data("third"));
    EXPECT_TRUE(Fading()->IsActiveSelf());
}

TEST_F(Popups, EachButtonRunsItsOwnActionAndClosesTheWindow) {
    PopupWindow* w = Open(Data("choice"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextAt(w, "Window/Accept/Label"), "Yes");
    EXPECT_EQ(TextAt(w, "Window/Decline/Label"), "No");
    EXPECT_FALSE(w->gameObject()->Find("Window/Alternate")->IsActiveSelf())
        << "no third button was asked for";
    // Turns false once the window is destroyed. The plain pointer can't tell that and must not be
    // used after the step below.
    engine::Ref<PopupWindow> ref(w);
    Click(w, "Window/Decline");
    world.Step(0.02f);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(ref);
}

// The same string is shown as it stands in the first window and looked up in the second. There the
// info text and "No" keep their plain wording, so only the top and Accept are compared.
TEST_F(Popups, TextsAreKeysOfThePopupGroupOnlyWhenAsked) {
    PopupWindow* plain = Open(Data("TopLabel.NotEnoughCoins", false));
    EXPECT_EQ(TextAt(plain, "Window/Top"), "TopLabel.NotEnoughCoins");
    EXPECT_EQ(TextAt(plain, "Window/Info"), "info of TopLabel.NotEnoughCoins");
    PopupWindowData keyed = Data("TopLabel.NotEnoughCoins", true);
    keyed.buttonAccept.Text = "Button.Ok";
    PopupWindow* translated = Open(keyed);
    EXPECT_EQ(TextAt(translated, "Window/Top"), "Not enough coins!");
    EXPECT_EQ(TextAt(translated, "Window/Accept/Label"), "OK");
}

TEST_F(Popups, TheCloseButtonShowsOnlyWhenTheDataAsks) {
    // The first window stays open during the second round, so each is asked through its own
    // pointer.
    for (bool exit : {true, false}) {
        PopupWindowData d = Data("exit");
        d.buttonExit = exit;
        PopupWindow* w = Open(d);
        EXPECT_EQ(w->gameObject()->Find("Window/Close")->IsActiveSelf(), exit);
    }
}

TEST_F(Popups, NotEnoughCoinsRunsTheAuthoredActionThenOpensTheShop) {
    int authored = 0;
    // Fills the manager's own record, which ShowNotEnoughCoinsPopup takes its window from.
    manager->notEnoughCoins = Data("TopLabel.NotEnoughCoins", true);
    manager->notEnoughCoins.buttonAccept.Event = [&authored] { ++authored; };
    manager->ShowNotEnoughCoinsPopup();
    world.Step(0.02f);
    ASSERT_EQ(manager->OpenCount(), 1u);
    auto* w = manager->activeWindows[0].Get();
    // The list holds windows by a more general type, so the cast is needed to reach this one's
    // buttons.
    auto* window = dynamic_cast<PopupWindow*>(w);
    ASSERT_NE(window, nullptr);
    Click(window, "Window/Accept");
    world.Step(0.02f);
    EXPECT_EQ(authored, 1);
    EXPECT_EQ(world.ActiveSceneName(), "ShopMenu");
    // The authored record keeps its own action only, and its key untranslated.
    manager->notEnoughCoins.buttonAccept.Event();
    world.Step(0.02f);
    EXPECT_EQ(authored, 2);
    EXPECT_EQ(loads.back(), "ShopMenu");
    // "Menu" from SetUp and "ShopMenu" from the click. If the step to the shop had been written
    // into the stored record, calling its action again would have made a third load.
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(manager->notEnoughCoins.topLabel, "TopLabel.NotEnoughCoins");
}

TEST_F(Popups, AfterASceneChangeTheFirstWindowMakesANewLayerInTheNewCanvas) {
    Open(Data("before"));
    // Kept only to compare addresses; the load below destroys the object, so it must not be
    // followed afterwards.
    engine::GameObject* oldCanvas = manager->canvas->gameObject();
    ASSERT_TRUE(world.LoadSceneNow("Other"));
    world.Step(0.02f);
    // The old layer went with its canvas, and no new one is made until a window asks for it.
    EXPECT_EQ(manager->Fading.Get(), nullptr);
    ASSERT_TRUE(manager->canvas);
    EXPECT_NE(manager->canvas->gameObject(), oldCanvas);
    Open(Data("after"));
    ASSERT_NE(Fading(), nullptr);
    EXPECT_EQ(Fading()->GetParent(), manager->canvas->gameObject());
    EXPECT_TRUE(Fading()->IsActiveSelf());
}

// The message is logged on entering the scene, before a window is requested. Both forms of
// CreatePopup, from data and from a bare template, then give null.
TEST_F(Popups, WithoutACanvasRequestsAreIgnoredAndTheProblemIsLogged) {
    ASSERT_TRUE(world.LoadSceneNow("NoCanvas"));
    EXPECT_TRUE(log.Contains("Couldn't find any Canvas in scene, impossible to show modal windows!"));
    EXPECT_EQ(manager->CreatePopup(Data("nowhere")), nullptr);
    EXPECT_EQ(manager->CreatePopup(windowTemplate), nullptr);
}

}  // namespace
}  // namespace game
