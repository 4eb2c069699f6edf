/*
 * Supplies the catalogue entry for the soldiers game: a constant table of settings goes to the
 * shared base, and three overrides add the unit type, the factory and the campaign forces. The
 * type reported and the factory built must stay in step, since the factory keeps only definitions
 * that cast to Soldier.
 */
#include "game/battle/soldiers_minigame.h"

#include "game/battle/campaign_tables.h"
#include "game/battle/soldier_factory.h"
#include "game/units/soldier.h"

namespace game {
namespace {
// Values are matched by position, so swapping neighbours of the same kind, such as 70 and 100,
// still compiles but changes the settings.
const MinigameTable kSoldiersTable{
    GameType::Soldiers,
    "Soldiers",
    "adaa",
    0.7f,
    70,
    100,
    {13.0f, -13.0f},
    "Game Pools/SoldierItemPool",
    "Unit Source/Prefabs/Soldier",
    "Bosses/Soldiers",
    "Unit Source/Units/Soldiers/",
    "Teams/DefaultTeamGroup",
    {0.5f, 0.5f},
    "Maps/Soldiers",
    "Maps/Soldiers/",
    "Villa",
};
}  // namespace

SoldiersMinigame::SoldiersMinigame() : CatalogueEntry(kSoldiersTable) {}

std::type_index SoldiersMinigame::GetUnitType() const { return typeid(Soldier); }

std::unique_ptr<UnitFactory> SoldiersMinigame::GetFactory(std::shared_ptr<engine::Template> unitTemplate,
                                                          std::shared_ptr<Unit> unitData) const {
    return std::make_unique<SoldierFactory>(std::move(unitTemplate), std::move(unitData));
}

std::vector<BattleForces> SoldiersMinigame::GetBattleForces() const { return SoldiersCampaignTable(); }

}  // namespace game
