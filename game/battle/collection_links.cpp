/*
 * The unit queries pass straight through to UnitsManager, while CampaignEntry reads the progress
 * record after checking each step on the way for null.
 */
#include "game/battle/collection_links.h"

#include "game/battle/abstract_minigame.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/units_manager.h"

namespace game::collection {

std::vector<std::shared_ptr<Unit>> UnlockedCardsForWaves(GameType kind) {
    return UnitsManager::OfType(UnitsManager::GetUnlockedCardsExcept(CardType::Legendary), kind);
}

std::vector<std::shared_ptr<Unit>> UnlockedUnitsOfKind(GameType kind) {
    return UnitsManager::FindUnlockedUnits(kind);
}

std::shared_ptr<Unit> UnitByName(const std::string& fileName) { return UnitsManager::GetByName(fileName); }

// On a false return currentLevel and mapName keep the values the caller gave them.
bool CampaignEntry(GameType type, int& currentLevel, std::string& mapName) {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->shopDataSynchronizer) return false;
    // The link call comes before the lookup, so the entry read below is the one that stands after
    // linking.
    AbstractMinigame::LinkCampaignProgress();
    MiniGame* entry = holder->shopDataSynchronizer->gameProgressData.GetGameDataBy(type);
    if (!entry) return false;
    currentLevel = entry->CurrentLevel;
    mapName = entry->MapName;
    return true;
}

}  // namespace game::collection
