/*
 * Describes the ships game to the catalogue: a constant table goes to CatalogueEntry, and the
 * overrides supply the unit type, the factory and the campaign's forces.
 */
#include "game/battle/ships_minigame.h"

#include "game/battle/campaign_tables.h"
#include "game/battle/ship_factory.h"
#include "game/units/ship.h"

namespace game {
namespace {
// Values are matched to MinigameTable by position, so swapping two neighbouring strings would
// still compile.
const MinigameTable kShipsTable{
    GameType::Ships,
    "Ships",
    "Archipelago",
    1.0f,
    50,
    60,
    {12.0f, -13.0f},
    "Game Pools/ShipItemPool",
    "Unit Source/Prefabs/Ship",
    "Bosses/Ships",
    "Unit Source/Units/Ships/",
    "Teams/ShipTeamGroup",
    {1.0f, 1.0f},
    "Maps/Ships",
    "Maps/Ships/",
    "Archipelago",
};
}  // namespace

ShipsMinigame::ShipsMinigame() : CatalogueEntry(kShipsTable) {}

std::type_index ShipsMinigame::GetUnitType() const { return typeid(Ship); }

// Each call makes a new factory owned by the caller, with both pointers moved into it.
std::unique_ptr<UnitFactory> ShipsMinigame::GetFactory(std::shared_ptr<engine::Template> unitTemplate,
                                                       std::shared_ptr<Unit> unitData) const {
    return std::make_unique<ShipFactory>(std::move(unitTemplate), std::move(unitData));
}

std::vector<BattleForces> ShipsMinigame::GetBattleForces() const { return ShipsCampaignTable(); }

}  // namespace game
