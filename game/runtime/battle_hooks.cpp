/*
 * Holds the storage for the battle's callback slots, which start empty and are shared by the whole
 * program. Calling an empty std::function throws, so callers must test a slot before using it.
 */
#include "game/runtime/battle_hooks.h"

namespace game {

std::function<void(const std::string&)> BattleHooks::ShowLevelLabel;
std::function<void(int)> BattleHooks::ShowStageGroup;
std::function<void()> BattleHooks::ShowRespawnPanel;
std::function<void()> BattleHooks::EndBattle;
std::function<void()> BattleHooks::ResumeGame;
std::function<void()> BattleHooks::AnimateBossAlert;
std::function<void()> BattleHooks::OnEnemyKilled;
std::function<void(float)> BattleHooks::OnDamageGet;
std::function<void()> BattleHooks::OnPlayerKilled;
std::function<void()> BattleHooks::KilledByTrain;
std::function<void(PlayerMode)> BattleHooks::OnPlayerModePlayed;
std::function<void()> BattleHooks::Level50Completed;
std::function<void()> BattleHooks::Level100Completed;

void BattleHooks::Clear() {
    // Assigning nullptr also destroys the stored callable and its captures. A newly added slot
    // needs a line here too, or its old callback would outlive Clear.
    ShowLevelLabel = nullptr;
    ShowStageGroup = nullptr;
    ShowRespawnPanel = nullptr;
    EndBattle = nullptr;
    ResumeGame = nullptr;
    AnimateBossAlert = nullptr;
    OnEnemyKilled = nullptr;
    OnDamageGet = nullptr;
    OnPlayerKilled = nullptr;
    KilledByTrain = nullptr;
    OnPlayerModePlayed = nullptr;
    Level50Completed = nullptr;
    Level100Completed = nullptr;
}

}  // namespace game
