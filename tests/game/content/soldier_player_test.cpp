// A human plays a soldier in the shipped battle scene: the player drivers of each scheme walk,
// turn and fire the soldier, and a soldier's view comes in close.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "engine/ui/event_system.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/battle/team.h"
#include "game/battle/universal_player_view.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/driver_registry.h"
#include "game/control/idle_control.h"
#include "game/control/input/player_input_settings.h"
#include "game/control/input/soldier_gamepad_player_input.h"
#include "game/control/input/soldier_pc_player_input.h"
#include "game/runtime/dont_destroy_on_load.h"
#include "game/shipped_data.h"
#include "game/units/bullet_poolable.h"
#include "game/units/soldier.h"
#include "game/units/soldier_body.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Puts human players into the real battle scene. A test calls Start, changes the simulated input,
// runs frames with Frame, and then reads velocity, rotation or bullets from the world. Input,
// seats, battle choices and time scale are global, so TearDown puts each of them back.
class SoldierPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shipped.Enter("skirmish-soldier-player"));
        engine::Random::InitState(9);
        game::DontDestroyOnLoad::instances.clear();
        // Key and stick states persist until changed, so one still held from an earlier test would
        // move the soldiers here.
        engine::Input::Reset();
    }
    void TearDown() override {
        // The world goes first, while the settings and save folder its objects may use are still
        // in place; the shared state is reset after it and the folder is left last.
        world.reset();
        game::DontDestroyOnLoad::instances.clear();
        game::PlayerInputSettings::Reset();
        engine::Input::Reset();
        engine::Time::timeScale = 1.0f;
        game::GameInfo::ResetToDefaults();
        shipped.Leave();
    }

    /// A custom soldier battle: the given seats against one red soldier that stands still.
    void Start(game::InputScheme p1, game::InputScheme p2, int players) {
        // The seats are set before any scene is loaded, so that the drivers made with the battle
        // find their schemes.
        game::PlayerInputSettings::Seats[0] = p1;
        game::PlayerInputSettings::Seats[1] = p2;
        world = std::make_unique<engine::Engine>();
        engine::SceneFiles::Install(*world);
        ASSERT_TRUE(world->LoadSceneNow(engine::SceneFiles::FirstScene()));
        game::SimulationSettings s;
        s.kind = game::GameType::Soldiers;
        s.mode = game::GameMode::CustomBattle;
        s.players = players;
        // Nothing stands before the colon, so blue consists of the players alone. The single
        // letter after it is red's one soldier, which the idleRed driver keeps still.
        s.forces = ":E";
        // The choices are applied after the first scene has loaded and before the battle scene,
        // which is built from them.
        game::ApplyBattleChoices(s);
        ASSERT_TRUE(world->LoadSceneNow("BattleScene"));
        // A few frames let the scene start up and the soldiers and their drivers appear before a
        // test looks for them.
        Frame(3);
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The event system begins the frame before the world steps, and both get the same 0.02
            // s, so 50 frames make one second.
            engine::EventSystem::BeginFrame(0.02f);
            world->Step(0.02f);
        }
    }
    template <class T>
    std::vector<T*> Drivers() const {
        std::vector<T*> out;
        for (T* d : world->FindObjectsOfType<T>()) out.push_back(d);
        return out;
    }
    static Vector2 Velocity(game::ControlType* d) {
        return d->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity();
    }
    size_t ShotsBy(int id) const {
        size_t n = 0;
        // Pooled bullets stay in the world after use, so those waiting in the pool are left out. A
        // bullet that has already gone back is no longer counted either, which is why the tests
        // ask right after firing.
        for (auto* b : world->FindObjectsOfType<game::BulletPoolable>())
            n += !b->IsInPool() && b->ownerID == id;
        return n;
    }

    std::unique_ptr<engine::Engine> world;
    test_support::ShippedData shipped;
    // Covers every Easy soldier while the fixture lives, so red neither moves nor shoots and the
    // bullets and movement seen come from the players.
    game::ScopedDriver idleRed{
        game::GameType::Soldiers, game::UnitControlType::Easy,
        [](GameObject& unit) -> game::ControlType* { return unit.AddComponent<game::IdleControl>(); }};
    engine::LogCapture quiet;
};

}  // namespace

TEST_F(SoldierPlayer, AControllerWalksTurnsAndFiresTheSoldierInItsCloseView) {
    // The controller is connected before the battle starts, so it is already there when the seat's
    // driver is made.
    engine::Input::ConnectGamepad(0);
    Start(game::InputScheme::Gamepad, game::InputScheme::Gamepad, 1);
    auto drivers = Drivers<game::SoldierGamepadPlayerInput>();
    ASSERT_EQ(drivers.size(), 1u);
    game::SoldierGamepadPlayerInput* d = drivers[0];
    game::SoldierBody* body = d->Body.Get();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(d->view.Get(), nullptr);
    EXPECT_EQ(d->view->cam->orthographicSize, 4.0f);
    EXPECT_EQ(body->rotateModule->rotateSpeed, 20.0f);

    // The left stick walks to the right without turning the soldier.
    float facing = body->transform().GetRotation();
    engine::Input::MoveGamepadAxis(0, engine::GamepadAxis::LeftX, 1.0f);
    Frame();
    // Read after the step, so the body's damping has taken its share.
    EXPECT_NEAR(Velocity(d).x, body->movementModule->moveSpeed, 0.1f * body->movementModule->moveSpeed);
    EXPECT_NEAR(body->transform().GetRotation(), facing, 1e-3f);
    // The stick keeps its last value until it is moved again, so it is centred before turning is
    // tested by itself.
    engine::Input::MoveGamepadAxis(0, engine::GamepadAxis::LeftX, 0.0f);

    // The right stick turns it to the right (+x).
    engine::Input::MoveGamepadAxis(0, engine::GamepadAxis::RightX, 1.0f);
    // Twenty frames are 0.4 s, enough to finish the turn at the rotate speed checked above. Zero
    // faces up and angles grow anticlockwise, so right is -90.
    Frame(20);
    EXPECT_NEAR(body->transform().GetRotation(), -90.0f, 1.0f);
    engine::Input::MoveGamepadAxis(0, engine::GamepadAxis::RightX, 0.0f);

    // A pressed and let go fires once.
    engine::Input::PressGamepadButton(0, engine::GamepadButton::A);
    Frame();
    // Holding the button must not fire; the shot belongs to the release, so no bullet may be out
    // yet.
    EXPECT_EQ(ShotsBy(body->ID), 0u);
    engine::Input::ReleaseGamepadButton(0, engine::GamepadButton::A);
    Frame();
    EXPECT_GE(ShotsBy(body->ID), 1u);
    // Read one frame after the shot, while the gun is still reloading.
    EXPECT_FALSE(body->Reloaded);
}

TEST_F(SoldierPlayer, TwoPlayersOnOneKeyboardWalkWithTheirOwnKeys) {
    Start(game::InputScheme::KeyboardMouse, game::InputScheme::KeyboardArrows, 2);
    auto drivers = Drivers<game::SoldierPcPlayerInput>();
    ASSERT_EQ(drivers.size(), 2u);
    // The order in which the world lists its objects is not relied on; the seat number decides
    // which driver belongs to the first player.
    game::SoldierPcPlayerInput* first = drivers[0]->Seat == 0 ? drivers[0] : drivers[1];
    game::SoldierPcPlayerInput* second = first == drivers[0] ? drivers[1] : drivers[0];
    ASSERT_TRUE(first->view && second->view);
    // Two seats must not share one view, or both players would look through the same camera.
    EXPECT_NE(first->view.Get(), second->view.Get());

    Frame();
    EXPECT_LT(Velocity(first).Magnitude(), 1e-3f) << "no keys, no walking";
    // Both players' keys go down before a single frame is run, so one step shows that each driver
    // answers only to its own keys.
    engine::Input::PressKey(engine::KeyCode::D);
    engine::Input::PressKey(engine::KeyCode::W);
    engine::Input::PressKey(engine::KeyCode::DownArrow);
    Frame();
    float speed = first->Body->movementModule->moveSpeed;
    // With D and W held, x and y each reach the full move speed; the diagonal is not scaled back
    // to it.
    EXPECT_NEAR(Velocity(first).x, speed, 0.1f * speed);
    EXPECT_NEAR(Velocity(first).y, speed, 0.1f * speed);
    EXPECT_NEAR(Velocity(second).x, 0.0f, 0.05f);
    EXPECT_LT(Velocity(second).y, -0.5f * second->Body->movementModule->moveSpeed);
    Frame(30);
    // Without a mouse the second player faces where it walks (down: 180).
    EXPECT_NEAR(std::abs(second->Body->transform().GetRotation()), 180.0f, 2.0f);
    engine::Input::ReleaseKey(engine::KeyCode::D);
    engine::Input::ReleaseKey(engine::KeyCode::W);
    engine::Input::ReleaseKey(engine::KeyCode::DownArrow);
    Frame();
    EXPECT_LT(Velocity(first).Magnitude(), 1e-3f) << "letting go stops at once";

    // The second player's fire key fires along its facing.
    engine::Input::PressKey(engine::KeyCode::RightControl);
    Frame();
    engine::Input::ReleaseKey(engine::KeyCode::RightControl);
    Frame();
    EXPECT_GE(ShotsBy(second->Body->ID), 1u);
    // The first player has no bullet out, which shows that the second player's fire key works for
    // its own seat alone.
    EXPECT_EQ(ShotsBy(first->Body->ID), 0u);
}
