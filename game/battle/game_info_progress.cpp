// The parts of the game state that read or advance the saved campaign progress.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/template.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/game_info.h"
#include "game/persistence/add_clamped.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void GameInfo::SetGameType(GameType type) {
    gameType = type;
    for (auto& game : AbstractMinigame::GetAllGames())
        if (game->GetGameType() == type) {
            CurrentGame = game;
            break;
        }
    engine::Debug::Log(CurrentGame ? CurrentGame->Name() : "no game");
    AbstractMinigame::LinkCampaignProgress();
    // Loads its own copy of the progress, so this works without a synchronizer in the scene. If
    // the copy has no entry for the kind, MapName keeps its value.
    GameProgressData progress = GameProgressData::Load();
    if (MiniGame* entry = progress.GetGameDataBy(gameType)) SetMapName(entry->MapName);
}

// Reads the progress held by the synchronizer instead of loading the save. Level 1 is the answer
// when the holder, its synchronizer or the entry for the kind is absent.
int GameInfo::GetSelectedGamelevel() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->shopDataSynchronizer) return 1;
    AbstractMinigame::LinkCampaignProgress();
    MiniGame* entry = holder->shopDataSynchronizer->gameProgressData.GetGameDataBy(gameType);
    return entry ? entry->CurrentLevel : 1;
}

// Changes the caller's data in place and then hands it to the synchronizer. A defeat leaves the
// entry alone but still saves; with no synchronizer, only the caller's data changes.
void GameInfo::SetNextLevel(GameProgressData& data, bool IsVictory) {
    const int index = data.GetGameIndexBy(gameType);
    // An index at or past the end of Games means there is no entry to advance, and only the save
    // below remains.
    if (IsVictory && index < int(data.Games.size())) {
        MiniGame& entry = data.Games[size_t(index)];
        entry.CurrentLevel = AddClamped(entry.CurrentLevel, 1);  // a saved level may sit at the limit
        // The present map is not left out of the draw, so the next level may get the same one
        // again.
        std::vector<std::shared_ptr<engine::Template>> maps;
        if (CurrentGame) maps = CurrentGame->GetAllMaps();
        // With no maps the entry keeps its map rather than reading outside the list.
        if (!maps.empty())
            entry.MapName = maps[size_t(engine::Random::Range(0, int(maps.size())))]->GetName();
    }
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (holder && holder->shopDataSynchronizer) {
        SaveBatch oneWrite(*holder->shopDataSynchronizer);
        // The new data has to go in before SaveData, or the save would hold the previous progress.
        holder->shopDataSynchronizer->SetData(data);
        holder->shopDataSynchronizer->SaveData();
    }
}

}  // namespace game
