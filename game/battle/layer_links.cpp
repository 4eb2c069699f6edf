// Fills the lower layers' slots (units, computer drivers, scene listeners) with the battle's
// answers, once, when the program starts.

#include "game/battle/abstract_game_mode.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_manager.h"
#include "game/battle/game_info.h"
#include "game/battle/pause_manager.h"
#include "game/battle/team.h"
#include "game/persistence/units_manager.h"
#include "game/runtime/go_to_level_up_listener.h"
#include "game/units/unit_hooks.h"

namespace game {
namespace {

// Initialising this constant is what runs the lambda. The inner lambdas look up the managers and
// the current game on each call, so they can be installed before any of these exist and still
// serve later scenes.
const bool linked = [] {
    UnitHooks::JoinTeam = &BattleManager::AddUnitToList;
    UnitHooks::LeaveTeam = &BattleManager::RemoveUnitFromList;
    // Without a battle manager the kill is credited to nobody.
    UnitHooks::CreditKill = [](int shooterID, ControlType* victim) {
        if (BattleManager* manager = BattleManager::Instance) manager->CreditKillForUnit(shooterID, victim);
    };
    UnitHooks::IsEnemy = &BattleManager::IsEnemy;
    UnitHooks::AddCorpse = [](engine::GameObject* wreck) {
        if (BattleManager* manager = BattleManager::Instance) manager->AddCorpse(wreck);
    };
    // Returns a pointer to the team's own list, not a copy. With three teams, numbers -1 and 3
    // give null, as does an empty slot, so callers must test the result.
    UnitHooks::TeamMembers = [](int teamNumber) -> const std::vector<engine::Ref<engine::GameObject>>* {
        // A stale list after a scene change must not read past the team registry.
        const auto& teams = BattleManager::AllTeams;
        if (teamNumber < 0 || teamNumber >= static_cast<int>(teams.size()) || !teams[teamNumber])
            return nullptr;
        return &teams[teamNumber]->TeamList;
    };
    // Only the sign counts: 1 and 3 both add one power-up, while 0 or a negative value removes
    // one.
    UnitHooks::CountPowerUp = [](int change) {
        if (change > 0)
            AbstractGameMode::AddPowerup();
        else
            AbstractGameMode::RemovePowerup();
    };
    // On false, scale is left untouched and the caller's value stands.
    UnitHooks::PowerUpScale = [](engine::Vector2& scale) {
        auto minigame = GameInfo::GetCurrentGame();
        if (!minigame) return false;
        scale = minigame->PowerUpScale();
        return true;
    };
    GoToLevelUpListener::ReadPlayerLevel = &UnitsManager::PlayerLevel;
    GoToLevelUpListener::RunGameTime = [] {
        if (PauseManager::Instance) PauseManager::Instance->StopGame(false);
    };
    return true;
}();

}  // namespace
}  // namespace game
