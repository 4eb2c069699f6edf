#pragma once

// A battle with the real interface around it: the battle canvas template (pause, respawn panel,
// result screen, player views) over the battle fixture's code-made catalogue, with real tanks
// driven by the player drivers, and a fresh save folder for what the result screen pays.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/battle_forces.h"
#include "game/battle/game_enums.h"
#include "game/control/driver_registry.h"
#include "game/control/input/player_input_settings.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {
class ControllerUI;
class GlobalCanvas;
class PlayerView;
class ScriptedAdsProvider;
class TankBody;
class UniversalPlayerView;
}  // namespace game

namespace play_test {

/// A tank tree with a hull, a turret and its firepoint, built by the real tank factory.
std::shared_ptr<engine::Template> TankTemplate();

/// The battle fixture's catalogue entry with real tanks and the game's view templates.
class PlayMinigame : public battle_test::TestMinigame {
public:
    PlayMinigame();
    std::string GetViewsPath() const override { return "UI Source/Views/Universal Views/"; }
    std::shared_ptr<engine::Template> GetPrefab() const override { return tank; }
    std::unique_ptr<game::UnitFactory> GetFactory(std::shared_ptr<engine::Template>,
                                                  std::shared_ptr<game::Unit> unitData) const override;
    std::shared_ptr<engine::Template> tank;
};

class PlayFixture : public battle_test::BattleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The save folder and its synchronizer holder (progress with 1900 coins and 75 gems).
    void StartData();
    /// The battle scene with its interface; seats as given. Nothing has stepped yet.
    void StartPlay(game::GameMode mode, game::PlayerMode players,
                   game::InputScheme p1 = game::InputScheme::Touch,
                   game::InputScheme p2 = game::InputScheme::Touch, game::BattleForces forces = {});
    /// Only the battle canvas, no battle (the result screen's own checks).
    void StartCanvasOnly();
    /// One frame of 0.02 s real time: the queued input is routed, then the world steps.
    void Frame(int n = 1);

    /// The living player-driven tanks of a team, in the order they started.
    std::vector<game::TankBody*> PlayerTanks(int team) const;
    game::TankBody* Player1Tank() const;
    int Gems() const;
    void SetGems(int gems);
    engine::GameObject* Find(const std::string& name) const;
    bool Shown(const std::string& name) const;

    /// Battles with computer sides in them use one red wave of one idle tank.
    static game::BattleForces OneIdleRed();

    std::string saveFolder;
    /// Computer sides stand still: the tests look at the players' side.
    std::vector<std::unique_ptr<game::ScopedDriver>> idleComputers;
    std::shared_ptr<game::ScriptedAdsProvider> ads;
    std::shared_ptr<PlayMinigame> play;
};

}  // namespace play_test
