// The player's own preferences in a battle: remapped keys drive and fire, and the colour-blind
// markers name both teams by shape.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/battle/battle_manager.h"
#include "game/battle/team.h"
#include "game/battle/team_shape_marker.h"
#include "game/battle/universal_player_view.h"
#include "game/control/input/tank_pc_player_input.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

namespace {

using engine::KeyCode;
using game::GameMode;
using game::InputScheme;
using game::PlayerMode;

class PrefsPlay : public play_test::PlayFixture {
protected:
    // StartData must come first, because the holder it creates is used here without a null check.
    game::PlayerPrefsSynchronizer& Prefs() {
        return *game::SynchronizersBase::Instance->Get<game::PlayerPrefsSynchronizer>();
    }
    /// The keyboard tank of a key set (0: player 1's keys, 1: player 2's).
    game::TankBody* TankOfKeys(int player) {
        // Only team 1 is searched, so both players must be allies. The sets are told apart by the
        // mouse: player 1's keys use it and player 2's do not. Drivers of other schemes fail the
        // cast and are skipped.
        for (game::TankBody* tank : PlayerTanks(1))
            if (auto* d = dynamic_cast<game::TankPcPlayerInput*>(tank->Control.Get()))
                if ((player == 0) == d->keys.useMouse) return tank;
        return nullptr;
    }
};

TEST_F(PrefsPlay, PlayerTwosRemappedKeysDriveAndFireAndTheOldOnesDoNot) {
    StartData();
    // Starting from the defaults leaves the turning and reverse keys bound, so the test can also
    // show that a partial remap keeps the rest.
    game::PlayerKeysData keys = game::PlayerKeysData::Defaults(1);
    keys.Forward = "I";
    keys.Fire = "K";
    keys.FireAlt = "None";
    // The keys are stored before StartPlay, so the driver is created with the new set. Index 1 is
    // player 2.
    Prefs().SetKeys(1, keys);
    StartPlay(GameMode::CustomBattle, PlayerMode::Dual, InputScheme::KeyboardMouse,
              InputScheme::KeyboardArrows, OneIdleRed());
    Frame(2);
    game::TankBody* tank = TankOfKeys(1);
    ASSERT_NE(tank, nullptr);
    auto* driver = dynamic_cast<game::TankPcPlayerInput*>(tank->Control.Get());
    EXPECT_EQ(driver->keys.forward, KeyCode::I);
    EXPECT_EQ(driver->keys.left, KeyCode::LeftArrow) << "keys not remapped keep their first binding";

    // The old forward key no longer drives; the new one does.
    const engine::Vector2 start = tank->transform().GetPosition();
    // Both moves are measured from the same start. The old key is held for 20 frames, or 0.4 s,
    // and may shift the tank by less than 0.05. The new one is held for 30 frames, or 0.6 s, and
    // must carry it more than 0.3.
    engine::Input::PressKey(KeyCode::UpArrow);
    Frame(20);
    engine::Input::ReleaseKey(KeyCode::UpArrow);
    EXPECT_LT((tank->transform().GetPosition() - start).Magnitude(), 0.05f);
    engine::Input::PressKey(KeyCode::I);
    Frame(30);
    engine::Input::ReleaseKey(KeyCode::I);
    Frame(1);
    EXPECT_GT((tank->transform().GetPosition() - start).Magnitude(), 0.3f);

    // Enter was a fire key of player 2's before; now only K fires.
    ASSERT_TRUE(tank->Reloaded);
    // Reloaded turns false after a shot, so it serves as the sign of firing. The key is pressed
    // and also released, because the shot comes on release and holding it would prove nothing.
    engine::Input::PressKey(KeyCode::Return);
    Frame(3);
    engine::Input::ReleaseKey(KeyCode::Return);
    Frame(2);
    EXPECT_TRUE(tank->Reloaded) << "Enter does not fire any more";
    engine::Input::PressKey(KeyCode::K);
    Frame(3);
    engine::Input::ReleaseKey(KeyCode::K);
    // Two frames are enough for the shot to happen, and few enough that the gun has not reloaded
    // before the check.
    Frame(2);
    EXPECT_FALSE(tank->Reloaded) << "releasing K fired";
}

TEST_F(PrefsPlay, ColourBlindMarkersNameBothTeamsByShape) {
    StartData();
    // The option is set before any unit exists, so the markers can be given out as the battle
    // starts.
    Prefs().SetColorBlindMarkers(true);
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, InputScheme::KeyboardMouse,
              InputScheme::KeyboardArrows, OneIdleRed());
    Frame(3);
    struct Side {
        int team;
        const char* sprite;
    };
    for (const Side side : {Side{1, "Sprites/UI/marker_triangle"}, Side{2, "Sprites/UI/marker_square"}}) {
        SCOPED_TRACE(side.team);
        game::Team* team = game::BattleManager::GetMyTeam(side.team);
        ASSERT_TRUE(team);
        // Without this, an empty team would let the loop below pass without checking anything.
        ASSERT_GE(team->UnitCount(), 1);
        for (auto& unit : team->TeamList) {
            ASSERT_TRUE(unit);
            auto* marker = unit->GetComponent<game::TeamShapeMarker>();
            ASSERT_NE(marker, nullptr) << unit->name;
            engine::GameObject* mark = marker->worldMark.Get();
            ASSERT_NE(mark, nullptr);
            auto* sprite = mark->GetComponent<engine::SpriteRenderer>();
            // The path alone would match even if the picture were missing, so found is checked
            // first.
            ASSERT_TRUE(sprite && sprite->sprite.found) << "the marker picture loads";
            EXPECT_EQ(sprite->sprite.path, side.sprite);
            EXPECT_NEAR(mark->transform.GetRotation(), 0.0f, 1e-3f) << "upright whatever the unit's heading";
        }
    }
    // The player's health bar carries the player's shape.
    game::TankBody* own = Player1Tank();
    // The bar mark is checked on the player's own tank only, while the loop above covers the world
    // marks of both teams.
    ASSERT_NE(own, nullptr);
    auto* marker = own->gameObject()->GetComponent<game::TeamShapeMarker>();
    ASSERT_NE(marker, nullptr);
    engine::GameObject* bar = marker->barMark.Get();
    ASSERT_NE(bar, nullptr) << "the health bar shows the shape too";
    EXPECT_TRUE(bar->IsActiveInHierarchy());
}

// The option is never written here, so this also fixes the default of a fresh save: markers off.
// Both teams are checked, since the option marks both.
TEST_F(PrefsPlay, WithoutTheOptionUnitsCarryNoMarkers) {
    StartData();
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, InputScheme::KeyboardMouse,
              InputScheme::KeyboardArrows, OneIdleRed());
    Frame(3);
    for (int t : {1, 2})
        for (auto& unit : game::BattleManager::GetMyTeam(t)->TeamList)
            EXPECT_EQ(unit->GetComponent<game::TeamShapeMarker>(), nullptr);
}

}  // namespace
