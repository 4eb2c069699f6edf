/*
 * Walks the list of starter names when the component wakes: unknown names are logged and skipped,
 * and units already bought are left alone, so later starts add no second card. The closing commit
 * runs even when no card was given, because the records' own first defaults go out with it.
 */
#include "game/persistence/game_initializer.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/units_manager.h"
#include "game/units/unit.h"

namespace game {

void GameInitializer::Describe(engine::TypeDescriptor<GameInitializer>& d) {
    d.Field("unlockedUnits", &GameInitializer::unlockedUnits);
}
REGISTER_COMPONENT(GameInitializer);

void GameInitializer::Awake() {
    for (const std::string& name : unlockedUnits) {
        std::shared_ptr<Unit> unit = UnitsManager::GetByName(name);
        if (!unit) {
            engine::Debug::LogWarning("GameInitializer: no unit '" + name + "' in the collection");
            continue;
        }
        if (unit->IsBought()) continue;
        unit->CardsAmount += 1;
        unit->Save();
    }
    // The cards join the records' defaults of a first start: one change for all of them.
    if (SynchronizersBase::Instance) SynchronizersBase::Instance->CommitStartWrites();
}

}  // namespace game
