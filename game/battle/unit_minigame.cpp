// The links from a unit definition to its kind's catalogue entry and factory. They are Unit's, but
// only the battle knows the kinds' minigames and factories, so they are defined on this side.
#include "game/battle/ship_factory.h"
#include "game/battle/ships_minigame.h"
#include "game/battle/soldier_factory.h"
#include "game/battle/soldiers_minigame.h"
#include "game/battle/tank_factory.h"
#include "game/battle/tanks_minigame.h"
#include "game/runtime/resources_manager.h"
#include "game/units/ship.h"
#include "game/units/soldier.h"
#include "game/units/tank.h"
#include "game/units/unit.h"

namespace game {

std::unique_ptr<UnitFactory> Unit::GetFactory(std::shared_ptr<Unit> data) const {
    ResourcesManager* resources = ResourcesManager::Instance();
    auto prefab = [&](std::shared_ptr<engine::Template> ResourcesManager::*field) {
        return resources ? resources->*field : nullptr;
    };
    if (dynamic_cast<const Tank*>(this))
        return std::make_unique<TankFactory>(prefab(&ResourcesManager::TankPrefab), std::move(data));
    if (dynamic_cast<const Ship*>(this))
        return std::make_unique<ShipFactory>(prefab(&ResourcesManager::ShipPrefab), std::move(data));
    if (dynamic_cast<const Soldier*>(this))
        return std::make_unique<SoldierFactory>(prefab(&ResourcesManager::SoldierPrefab), std::move(data));
    return nullptr;
}

std::unique_ptr<AbstractMinigame> Unit::GetMinigame() const {
    if (dynamic_cast<const Tank*>(this)) return std::make_unique<TanksMinigame>();
    if (dynamic_cast<const Ship*>(this)) return std::make_unique<ShipsMinigame>();
    if (dynamic_cast<const Soldier*>(this)) return std::make_unique<SoldiersMinigame>();
    return nullptr;
}

}  // namespace game
