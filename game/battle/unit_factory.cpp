#include "game/battle/unit_factory.h"

#include <map>

#include "engine/core/log.h"
#include "game/battle/battle_manager.h"

namespace game {

std::string UnitFactory::TeamTag(int teamNumber) { return "Team" + std::to_string(teamNumber); }

int UnitFactory::TakeNextUnitID() {
    BattleManager* manager = BattleManager::Instance;
    return manager ? manager->GenerateID() : 0;
}

std::vector<int> UnitFactory::OpponentsOf(int teamNumber) { return BattleManager::GetOpponentTeamsNumbers(teamNumber); }

namespace {
std::map<GameType, UnitFactory::Maker>& Makers() {
    static std::map<GameType, UnitFactory::Maker> makers;
    return makers;
}
}  // namespace

bool UnitFactory::RegisterKind(GameType kind, Maker maker) {
    Makers()[kind] = std::move(maker);
    return true;
}

std::unique_ptr<UnitFactory> UnitFactory::MakeForKind(GameType kind, std::shared_ptr<engine::Template> unitTemplate,
                                                      std::shared_ptr<Unit> unitData) {
    auto it = Makers().find(kind);
    if (it == Makers().end() || !it->second) {
        engine::Debug::LogError(engine::Debug::Format("UnitFactory: no factory for unit kind ", int(kind)));
        return nullptr;
    }
    return it->second(std::move(unitTemplate), std::move(unitData));
}

}  // namespace game
