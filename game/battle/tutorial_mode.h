#pragma once

#include "game/battle/abstract_game_mode.h"
#include "game/localization/translation_manager.h"

namespace game {

/// The sandbox: no waves, no power-ups, no end check; it ends only when the human units die or
/// the players leave.
class TutorialMode : public AbstractGameMode {
public:
    void _Awake() override {}
    void ShowLevelLabel() override { ShowLabel(TranslationManager::Word("Modes", "Label.Tutorial")); }
    void CheckNextWave() override {}
    void CheckGameEnd() override {}
    GameMode GetModeType() const override { return GameMode::Tutorial; }
    void SpawnPowerUps() override {}
    void CountEndResults(GameProgressData&, bool) override {}
};

}  // namespace game
