/*
 * Turns one row of the game table into loaded content: the paths and names in table become
 * templates, unit definitions, maps and a team group. Maps loaded here pass through WithinLimits,
 * and the battle map falls back in steps, from the named map to the default one to the first
 * usable map of the folder, giving null only when all three fail. Nothing is cached here; each
 * call asks the resource system or the live managers again.
 */
#include "game/battle/catalogue_entry.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "game/battle/game_info.h"
#include "game/battle/i_team_group.h"
#include "game/battle/map_limits.h"
#include "game/battle/unit_factory.h"
#include "game/persistence/mini_game.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/persistence/units_manager.h"
#include "game/runtime/maps_manager.h"
#include "game/units/unit.h"

namespace game {

MiniGame CatalogueEntry::GameInit() const {
    MiniGame entry;
    entry.GameName = table.gameName;
    entry.gameType = table.gameType;
    // A new record starts at level 1 on the kind's first map.
    entry.CurrentLevel = 1;
    entry.MapName = table.firstMap;
    return entry;
}

std::shared_ptr<engine::Template> CatalogueEntry::GetPool() const {
    return engine::Resources::Load<engine::Template>(table.pool);
}

std::shared_ptr<engine::Template> CatalogueEntry::GetPrefab() const {
    return engine::Resources::Load<engine::Template>(table.prefab);
}

std::vector<std::shared_ptr<engine::Template>> CatalogueEntry::GetBosses() const {
    return engine::Resources::LoadAll<engine::Template>(table.bosses);
}

std::vector<std::shared_ptr<Unit>> CatalogueEntry::GetAllUnitsData() const {
    // The collection's own definitions when it is loaded, so a battle sees the player's upgrades;
    // otherwise the authored files of the kind's folder.
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // An empty collection counts as not loaded. Both sources go through the same filter, so
    // callers get units of table.gameType either way.
    if (holder && holder->unitSynchronizer && !holder->unitSynchronizer->GetAllUnits().empty())
        return UnitsManager::OfType(holder->unitSynchronizer->GetAllUnits(), table.gameType);
    return UnitsManager::OfType(engine::Resources::LoadAll<Unit>(table.units), table.gameType);
}

std::shared_ptr<ITeamGroup> CatalogueEntry::GetTeamGroup() const {
    // The asset is loaded under the general Asset type and then cast to the interface; an asset
    // that does not implement ITeamGroup gives null.
    return std::dynamic_pointer_cast<ITeamGroup>(
        engine::Resources::LoadAsset(table.teamGroup, engine::Resources::Query<engine::Asset>()));
}

namespace {
// A map past the size limit is reported and not used.
std::shared_ptr<engine::Template> WithinLimits(std::shared_ptr<engine::Template> map) {
    std::string problem;
    // Null passes straight through, so callers can hand over the result of a load unchecked.
    if (!map || MapWithinLimits(*map, &problem)) return map;
    engine::Resources::ReportError(map->SourceFile(), problem);
    return nullptr;
}
}  // namespace

std::vector<std::shared_ptr<engine::Template>> CatalogueEntry::GetAllMaps() const {
    std::vector<std::shared_ptr<engine::Template>> maps;
    for (auto& map : engine::Resources::LoadAll<engine::Template>(table.maps))
        if (auto kept = WithinLimits(map)) maps.push_back(std::move(kept));
    return maps;
}

// The pointer leads into the maps manager's own list, so it is valid no longer than that manager.
// Null means no manager or a kind without previews.
const std::vector<MapPreview>* CatalogueEntry::GetMapPreviews() const {
    MapsManager* maps = MapsManager::Instance();
    if (!maps) return nullptr;
    switch (table.gameType) {
        case GameType::Tanks:
            return &maps->TankMaps;
        case GameType::Ships:
            return &maps->ShipMaps;
        case GameType::Soldiers:
            return &maps->SoldiersMaps;
        default:
            return nullptr;
    }
}

std::shared_ptr<engine::Template> CatalogueEntry::GetMapByName() const {
    std::string error;
    // The error text stays local: a name that does not load is not reported from here, it only
    // leads to the default map.
    auto named = engine::Resources::TryLoadAsset(std::string(table.mapFolder) + GameInfo::MapName,
                                                 engine::Resources::Query<engine::Template>(), error);
    if (auto map = WithinLimits(std::dynamic_pointer_cast<engine::Template>(named))) return map;
    return GetMapDefault();
}

std::shared_ptr<engine::Template> CatalogueEntry::GetMapDefault() const {
    if (auto map = WithinLimits(
            engine::Resources::Load<engine::Template>(std::string(table.mapFolder) + table.defaultMap)))
        return map;
    // A default map that is broken or past the size limit (reported) gives way to the kind's
    // first usable one.
    std::vector<std::shared_ptr<engine::Template>> maps = GetAllMaps();
    return maps.empty() ? nullptr : maps.front();
}

std::unique_ptr<UnitFactory> CatalogueEntry::GetFactory() const {
    std::vector<std::shared_ptr<Unit>> units = GetAllUnitsData();
    // The first definition goes with the prefab, or null when the kind has none; which one is
    // first depends on the source GetAllUnitsData used.
    return GetFactory(GetPrefab(), units.empty() ? nullptr : units.front());
}

}  // namespace game
