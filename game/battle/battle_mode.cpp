/*
 * Runs the campaign's rules: it takes the level and map from the campaign entry, judges the battle
 * on each check and passes the outcome on to the saved progress. On a boss level, beating red
 * brings the boss first, and the win waits for a later check.
 */
#include "game/battle/battle_mode.h"

#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/collection_links.h"
#include "game/battle/game_info.h"
#include "game/localization/translation_manager.h"

namespace game {

void BattleMode::_Awake() {
    int level = 1;
    std::string mapName;
    // Without a campaign entry the level and map name already set stay in force.
    if (!collection::CampaignEntry(GameInfo::gameType, level, mapName)) return;
    GameInfo::SetLevel(level, GameInfo::CurrentGame);
    GameInfo::SetMapName(mapName);
}

void BattleMode::_Start(std::shared_ptr<BattleForces> forces) {
    AbstractGameMode::_Start(std::move(forces));
    // The mode object is held outside the battle scene and may serve again, so each battle starts
    // with its boss still to come.
    isBossSpawned = false;
}

void BattleMode::ShowLevelLabel() {
    std::string level = std::to_string(GameInfo::Level);
    ShowLabel(FormatText("{0} {1}", {TranslationManager::Word("Custom", "Label.Level"), level}));
    if (BattleHooks::ShowStageGroup) BattleHooks::ShowStageGroup(GameInfo::Level);
}

void BattleMode::CheckGameEnd() {
    if (EndIfNoContest()) return;
    if (BlueBeaten()) {
        GameInfo::battleStats.TeamWinner = 2;
        EndBattle();
    }
    if (!RedBeaten()) return;
    if (GameInfo::IsBossLevel() && !isBossSpawned) {
        SpawnBoss();
        return;
    }
    if (GameInfo::Level == 100) {
        if (BattleHooks::Level100Completed) BattleHooks::Level100Completed();
    } else if (GameInfo::Level == 50) {
        if (BattleHooks::Level50Completed) BattleHooks::Level50Completed();
    }
    GameInfo::battleStats.TeamWinner = 1;
    EndBattle();
}

void BattleMode::SpawnBoss() {
    if (BattleManager::Instance) BattleManager::Instance->CreateBoss();
    if (BattleHooks::AnimateBossAlert) BattleHooks::AnimateBossAlert();
    // Set even if no boss could be made, so the next check can end the battle instead of trying
    // again.
    isBossSpawned = true;
}

void BattleMode::CountEndResults(GameProgressData& data, bool IsVictory) {
    GameInfo::SetNextLevel(data, IsVictory);
}

}  // namespace game
