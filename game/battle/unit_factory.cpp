#include "game/battle/unit_factory.h"

#include "game/battle/battle_manager.h"

namespace game {

std::string UnitFactory::TeamTag(int teamNumber) { return "Team" + std::to_string(teamNumber); }

int UnitFactory::TakeNextUnitID() {
    BattleManager* manager = BattleManager::Instance;
    return manager ? manager->GenerateID() : 0;
}

std::vector<int> UnitFactory::OpponentsOf(int teamNumber) { return BattleManager::GetOpponentTeamsNumbers(teamNumber); }

}  // namespace game
