#pragma once

#include "game/battle/abstract_game_mode.h"

namespace game {

/// Endless waves of growing size drawn from every unlocked definition; never ends by itself.
class SurvivalMode : public AbstractGameMode {
public:
    /// The definitions Survival draws from.
    std::vector<std::shared_ptr<Unit>> permittedUnits;

    void _Awake() override {}
    void _Start(std::shared_ptr<BattleForces> forces) override;
    void ShowLevelLabel() override {}
    void CheckNextWave() override;
    void CheckGameEnd() override {}
    GameMode GetModeType() const override { return GameMode::Survival; }
    void OnPlayersKilled() override { SharedPlayersKilled(); }
    void SpawnPowerUps() override { TrySpawnPowerUp(); }
    void CountEndResults(GameProgressData&, bool) override {}

    /// n drivers, each drawn between Easy and Medium.
    static Wave GenerateHardness(int n);
    /// Shows the wave's label and maybe sends allies.
    void OnWaveStart(int n);

private:
    std::vector<std::shared_ptr<Unit>> PickUnits(int n) const;
    /// Red's joined count when the last wave was sent.
    int joinedBeforeLastWave = 0;
};

}  // namespace game
