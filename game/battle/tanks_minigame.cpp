/*
 * Supplies the catalogue entry for the tanks game: a constant table goes to the shared base, and
 * the overrides add the unit type, the factory and the campaign forces. The factory keeps only
 * definitions that cast to Tank, so it must agree with the type reported here.
 */
#include "game/battle/tanks_minigame.h"

#include "game/battle/campaign_tables.h"
#include "game/battle/tank_factory.h"
#include "game/units/tank.h"

namespace game {
namespace {
// Values are matched by position, so a new or moved one must follow the field order of
// MinigameTable.
const MinigameTable kTanksTable{
    GameType::Tanks,
    "Tanks",
    "Equator",
    1.0f,
    50,
    60,
    {12.0f, -13.0f},
    "Game Pools/TankItemPool",
    "Unit Source/Prefabs/Tank",
    "Bosses/Tanks",
    "Unit Source/Units/Tanks/",
    "Teams/DefaultTeamGroup",
    {1.0f, 1.0f},
    "Maps/Tanks",
    "Maps/Tanks/",
    "Equator",
};
}  // namespace

TanksMinigame::TanksMinigame() : CatalogueEntry(kTanksTable) {}

std::type_index TanksMinigame::GetUnitType() const { return typeid(Tank); }

std::unique_ptr<UnitFactory> TanksMinigame::GetFactory(std::shared_ptr<engine::Template> unitTemplate,
                                                       std::shared_ptr<Unit> unitData) const {
    return std::make_unique<TankFactory>(std::move(unitTemplate), std::move(unitData));
}

std::vector<BattleForces> TanksMinigame::GetBattleForces() const { return TanksCampaignTable(); }

}  // namespace game
