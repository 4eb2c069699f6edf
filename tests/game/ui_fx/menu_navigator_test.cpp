// Keyboard and controller use of the shipped main menu: the focus moves to the nearest control in
// the direction pressed, Enter or A presses it, Escape or B goes back or closes a window.

#include "game/ui_fx/menu_navigator.h"

#include "../menus/menu_fixture.h"
#include "engine/input/key_code.h"
#include "engine/resources/template.h"
#include "game/menus/popup_manager.h"
#include "game/menus/popup_window.h"
#include "game/ui_fx/scr_menu_slide.h"

namespace game {
namespace {

class Navigation : public menu_test::MenuFixture {
protected:
    void Key(engine::KeyCode key) {
        engine::Input::PressKey(key);
        Step();
        engine::Input::ReleaseKey(key);
        Step();
    }
    void Pad(engine::GamepadButton button) {
        engine::Input::PressGamepadButton(0, button);
        Step();
        engine::Input::ReleaseGamepadButton(0, button);
        Step();
    }
    std::string Focused() {
        MenuNavigator* nav = world->FindObjectOfType<MenuNavigator>();
        engine::Selectable* s = nav ? nav->focused.Get() : nullptr;
        return s ? s->gameObject()->name : "";
    }
    /// The first start shows the daily prize panel over the menu; Escape closes it, as a player
    /// who wants the menu first would.
    void BootPastTheDailyPrize() {
        Boot();
        ASSERT_EQ(PopupManager::Instance->OpenCount(), 1u);
        Key(engine::KeyCode::Escape);
        ASSERT_EQ(PopupManager::Instance->OpenCount(), 0u);
    }
    std::string Target() {
        engine::GameObject* t = scrMenuSlide::Instance ? scrMenuSlide::Instance->targetPanel.Get() : nullptr;
        return t ? t->name : "";
    }
};

TEST_F(Navigation, ArrowsMoveTheFocusAndEnterAndEscapeGoInAndBack) {
    using engine::KeyCode;
    BootPastTheDailyPrize();
    struct Move {
        KeyCode key;
        const char* focused;
    };
    // The bottom strip (chest slots, shop, achievements, daily prize) lies below the kind cards.
    const Move moves[] = {{KeyCode::RightArrow, "Settings"},  // the first press shows the focus, topmost
                          {KeyCode::RightArrow, "Settings"},  // nothing further right
                          {KeyCode::LeftArrow, "KindSoldiers"}, {KeyCode::DownArrow, "Achievements"},
                          {KeyCode::UpArrow, "KindSoldiers"},   {KeyCode::LeftArrow, "KindShips"},
                          {KeyCode::LeftArrow, "KindTanks"}};
    for (const Move& m : moves) {
        Key(m.key);
        EXPECT_EQ(Focused(), m.focused);
    }
    ASSERT_NE(At("Canvas/Main/KindTanks/FocusFrame"), nullptr) << "the focused control wears the frame";
    Key(KeyCode::Return);
    EXPECT_EQ(GameInfo::gameType, GameType::Tanks);
    EXPECT_EQ(Target(), "Modes");
    // The focus stays on the panel in sight, and starts there from its first choice.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "ModeBattle");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "ModeSurvival");
    Key(KeyCode::UpArrow);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Back");
    Key(KeyCode::Escape);
    EXPECT_EQ(Target(), "Main");
    // The main menu's panel is back in sight; the modes panel's controls are out of reach.
    Key(KeyCode::Return);
    EXPECT_EQ(Target(), "Main") << "the way back was on the panel left";
}

TEST_F(Navigation, AControllerNavigatesTheSameWay) {
    BootPastTheDailyPrize();
    engine::Input::ConnectGamepad(0);
    Pad(engine::GamepadButton::DPadRight);
    EXPECT_EQ(Focused(), "Settings");
    Pad(engine::GamepadButton::DPadLeft);
    EXPECT_EQ(Focused(), "KindSoldiers");
    Pad(engine::GamepadButton::A);
    EXPECT_EQ(GameInfo::gameType, GameType::Soldiers);
    EXPECT_EQ(Target(), "Modes");
    Pad(engine::GamepadButton::B);
    EXPECT_EQ(Target(), "Main");
    // Back on the first panel the focus is where it was; the stick steps once when pushed.
    EXPECT_EQ(Focused(), "KindSoldiers");
    engine::Input::MoveGamepadAxis(0, engine::GamepadAxis::LeftX, -1.0f);
    Step(3);
    engine::Input::MoveGamepadAxis(0, engine::GamepadAxis::LeftX, 0.0f);
    Step(3);
    EXPECT_EQ(Focused(), "KindShips");
}

TEST_F(Navigation, EscapeClosesTheTopmostWindowFirstAndTheFocusStaysInsideIt) {
    BootPastTheDailyPrize();
    PopupManager* popups = PopupManager::Instance;
    ASSERT_NE(popups, nullptr);
    int declined = 0;
    PopupWindowData d;
    d.popup = engine::Resources::Load<engine::Template>("UI Source/Menus/PopupWindow");
    d.translate = false;
    d.topLabel = "Leave?";
    d.buttonDecline = ButtonData{true, {}, "No", [&declined] { ++declined; }};
    d.buttonAccept = ButtonData{true, {}, "Yes", {}};
    ASSERT_NE(popups->CreatePopup(d), nullptr);
    Step();
    ASSERT_EQ(popups->OpenCount(), 1u);
    Key(engine::KeyCode::RightArrow);
    engine::GameObject* focused = At("Canvas/PopupWindow/Window/" + Focused());
    EXPECT_NE(focused, nullptr) << Focused() << " is outside the window";
    Key(engine::KeyCode::Escape);
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(popups->OpenCount(), 0u);
    EXPECT_EQ(Target(), "Main") << "the first Escape only closed the window";
}

}  // namespace
}  // namespace game
