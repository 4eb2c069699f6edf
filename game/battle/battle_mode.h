#pragma once

#include "game/battle/abstract_game_mode.h"

namespace game {

/// The campaign: the level's row of the campaign table, a boss on every fifth level, and the
/// saved progress advanced at the end.
class BattleMode : public AbstractGameMode {
public:
    /// The boss of this battle has been placed.
    bool isBossSpawned = false;

    void _Awake() override;
    void _Start(std::shared_ptr<BattleForces> forces) override;
    void ShowLevelLabel() override;
    void CheckNextWave() override { CheckTableWaves(); }
    void CheckGameEnd() override;
    GameMode GetModeType() const override { return GameMode::Battle; }
    void OnPlayersKilled() override { SharedPlayersKilled(); }
    void SpawnPowerUps() override { TrySpawnPowerUp(); }
    void CountEndResults(GameProgressData& data, bool IsVictory) override;

    /// Places the boss, with its alert.
    void SpawnBoss();
};

}  // namespace game
