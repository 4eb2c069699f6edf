#include "game/battle/unit_factory.h"

#include "engine/resources/instantiate.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/control/control_type.h"
#include "game/units/unit.h"
#include "game/units/unit_body.h"

namespace game {

std::string UnitFactory::TeamTag(int teamNumber) { return "Team" + std::to_string(teamNumber); }

int UnitFactory::TakeNextUnitID() {
    BattleManager* manager = BattleManager::Instance;
    return manager ? manager->GenerateID() : 0;
}

std::vector<int> UnitFactory::OpponentsOf(int teamNumber) {
    return BattleManager::GetOpponentTeamsNumbers(teamNumber);
}

engine::GameObject* UnitFactory::BuildUnit(int TeamNumber, const Unit* data, UnitBody** body) const {
    *body = nullptr;
    if (!engine::Engine::Current() || !unitTemplate) return nullptr;
    engine::GameObject* unit = engine::Instantiate(unitTemplate, nullptr);
    if (!unit) return nullptr;
    unit->tag = TeamTag(TeamNumber);
    if (UnitBody* b = unit->GetComponent<UnitBody>()) {
        b->TeamNumber = TeamNumber;
        b->ID = TakeNextUnitID();
        b->OpponentTeamsNumbers = OpponentsOf(TeamNumber);
        if (data) b->SetUnitData(data->Clone());
        *body = b;
    }
    return unit;
}

void UnitFactory::Link(UnitBody* body, ControlType* driver) {
    if (!body || !driver) return;
    body->Control = driver;
    driver->SetUnitBody(body);
}

}  // namespace game
