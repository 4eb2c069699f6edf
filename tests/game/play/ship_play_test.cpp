// A human plays a ship in the real battle interface: the view follows it, the touch sticks and
// the keyboard drive it, and the health bar and reload fill answer it as they do for tanks.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/image.h"
#include "game/battle/battle_manager.h"
#include "game/battle/controller_ui.h"
#include "game/battle/ship_factory.h"
#include "game/battle/team.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_rotator.h"
#include "game/control/idle_control.h"
#include "game/control/input/ship_pc_player_input.h"
#include "game/control/input/ship_player_input.h"
#include "game/units/ship_fixture.h"
#include "play_fixture.h"

using game::GameMode;
using game::InputScheme;
using game::PlayerMode;

namespace {

/// The play fixture's catalogue with ships instead of tanks.
class ShipPlayMinigame : public play_test::PlayMinigame {
public:
    // The base constructor has run by now and filled the catalogue, so it is emptied first. The
    // one ship put in its place also keeps units.front() in GetFactory valid.
    ShipPlayMinigame() {
        units.clear();
        units.push_back(combat_test::MakeShipData());
    }
    std::shared_ptr<engine::Template> GetPrefab() const override { return combat_test::ShipTemplate(); }
    // The template passed in is ignored in favour of the ship's own, and a null unitData falls
    // back to the first catalogue entry.
    std::unique_ptr<game::UnitFactory> GetFactory(std::shared_ptr<engine::Template>,
                                                  std::shared_ptr<game::Unit> unitData) const override {
        return std::make_unique<game::ShipFactory>(combat_test::ShipTemplate(),
                                                   unitData ? unitData : units.front());
    }
};

class ShipPlay : public play_test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Must come after the base SetUp, which would otherwise leave its own catalogue in place.
        // Both members then share this one object.
        play = std::make_shared<ShipPlayMinigame>();
        game = play;
        // Each computer strength gets a driver that does nothing for ships. The scoped
        // registrations are kept in the fixture so that they last for the whole test.
        for (auto kind :
             {game::UnitControlType::Easy, game::UnitControlType::Medium, game::UnitControlType::Hard})
            idleComputers.push_back(std::make_unique<game::ScopedDriver>(
                game::GameType::Ships, kind,
                [](engine::GameObject& unit) { return unit.AddComponent<game::IdleControl>(); }));
    }
    // Collects the team 1 ships driven by a player's input, in team list order, so seat 0 is the
    // first of them. Computer-driven ships are passed over, and a seat beyond the list gives
    // nullptr.
    game::ShipBody* PlayerShip(int seat = 0) const {
        std::vector<game::ShipBody*> ships;
        if (game::Team* t = game::BattleManager::GetMyTeam(1))
            for (auto& unit : t->TeamList)
                if (unit)
                    if (auto* body = unit->GetComponent<game::ShipBody>())
                        if (body->Control && body->Control->IsPlayerInput()) ships.push_back(body);
        return size_t(seat) < ships.size() ? ships[size_t(seat)] : nullptr;
    }
    // A missing image reads as -1, outside the 0 to 1 range of a real fill.
    static float Fill(const engine::Ref<engine::Image>& image) { return image ? image->fillAmount : -1.0f; }
    engine::LogCapture quiet;
};

}  // namespace

TEST_F(ShipPlay, ATouchPlayersShipHasTheViewTheHealthBarAndTheReloadFill) {
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, InputScheme::Touch, InputScheme::Touch,
              OneIdleRed());
    Frame(2);
    game::ShipBody* ship = PlayerShip();
    ASSERT_NE(ship, nullptr);
    // The cast checks that the touch scheme chose the touch driver; it also gives access to the
    // driver's view.
    auto* driver = dynamic_cast<game::ShipPlayerInput*>(ship->Control.Get());
    ASSERT_NE(driver, nullptr);
    game::UniversalPlayerView* view = driver->view.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->target(), ship->gameObject());
    EXPECT_FLOAT_EQ(driver->ReloadSpeed, ship->GetReloadSpeed());

    // Taking 25 points off a full 100 leaves the bar at 0.75. No frame runs in between, so the bar
    // must follow the hit at once.
    ship->ReduceHP(25, 0);
    EXPECT_NEAR(Fill(view->Healthbar), 0.75f, 1e-4f);

    // Letting the shoot stick go fires the broadside and starts the reload fill from empty.
    driver->OnJoystickRelease();
    EXPECT_FALSE(ship->Reloaded);
    EXPECT_LT(Fill(view->ShootFillImg), 0.05f);
    // Turns the reload time into frames of 0.02 seconds: 2 seconds would be 100 frames. The five
    // extra cover the cut-off fraction and rounding.
    Frame(int(ship->GetReloadSpeed() / 0.02f) + 5);
    EXPECT_TRUE(ship->Reloaded);
    EXPECT_NEAR(Fill(view->ShootFillImg), 1.0f, 1e-3f);
}

TEST_F(ShipPlay, TwoKeyboardPlayersSailTheirShipsAndTurnTheBows) {
    StartPlay(GameMode::CustomBattle, PlayerMode::Dual, InputScheme::KeyboardMouse,
              InputScheme::KeyboardArrows, OneIdleRed());
    Frame(2);
    game::ShipBody* first = PlayerShip(0);
    game::ShipBody* second = PlayerShip(1);
    ASSERT_TRUE(first && second);
    // Both seats must have got the keyboard driver, or the key presses below would reach nobody.
    ASSERT_NE(dynamic_cast<game::ShipPcPlayerInput*>(first->Control.Get()), nullptr);
    ASSERT_NE(dynamic_cast<game::ShipPcPlayerInput*>(second->Control.Get()), nullptr);
    ASSERT_TRUE(first->rotateModule->sideGunfire) << "a broadside ship, whose steering side is its right";

    // Player 1 pushes and turns right; player 2 only turns left.
    engine::Input::PressKey(engine::KeyCode::W);
    engine::Input::PressKey(engine::KeyCode::D);
    engine::Input::PressKey(engine::KeyCode::LeftArrow);
    // Both headings are read before any frame runs with the keys down, so the later differences
    // contain the whole turn.
    float heading1 = first->transform().GetRotation(), heading2 = second->transform().GetRotation();
    Frame(25);
    // Key state is set through static calls and not through this fixture, so held keys are let go
    // before the test ends.
    engine::Input::ReleaseKey(engine::KeyCode::W);
    engine::Input::ReleaseKey(engine::KeyCode::D);
    engine::Input::ReleaseKey(engine::KeyCode::LeftArrow);
    EXPECT_GT(first->rb->velocity().Magnitude(), 0.3f);
    // Turning alone must not drive the ship forward; the small allowance leaves room for drift.
    EXPECT_LT(second->rb->velocity().Magnitude(), 0.05f);
    // Angles grow anticlockwise, so a turn to the right lowers the heading. Half a second of
    // steering, 25 frames, must change it by more than 5 degrees.
    EXPECT_LT(first->transform().GetRotation(), heading1 - 5.0f) << "D turns the bow clockwise";
    EXPECT_GT(second->transform().GetRotation(), heading2 + 5.0f) << "the left arrow turns it the other way";
}
