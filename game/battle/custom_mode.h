#pragma once

#include "game/battle/abstract_game_mode.h"
#include "game/localization/translation_manager.h"

namespace game {

/// A battle whose sides the player sized: table waves, and an end without victory or defeat
/// when red is beaten.
class CustomMode : public AbstractGameMode {
public:
    void _Awake() override {}
    void ShowLevelLabel() override { ShowLabel(TranslationManager::Word("Battle", "Label.CustomBattle")); }
    void CheckNextWave() override { CheckTableWaves(); }
    void CheckGameEnd() override;
    GameMode GetModeType() const override { return GameMode::CustomBattle; }
    void OnPlayersKilled() override { SharedPlayersKilled(); }
    void SpawnPowerUps() override { TrySpawnPowerUp(); }
    void CountEndResults(GameProgressData&, bool) override {}
};

}  // namespace game
