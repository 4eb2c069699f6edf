/*
 * Holds the wallet, level and minigame entries, and loads and saves them as one encrypted record.
 * The add and reduce methods change memory only and then call the matching progress hook if one is
 * set, so the caller has to save. Load lets the outcome of the read decide whether the file is
 * written again. Minigame entries are created on first request through GameInit.
 */
#include "game/persistence/game_progress_data.h"

#include "engine/files/files.h"
#include "game/persistence/add_clamped.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/record_file.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

// May be empty; GetGameDataBy then finds existing entries only and answers null for the others.
std::function<std::optional<MiniGame>(GameType)> GameProgressData::GameInit;

GameProgressData::GameProgressData() {
    levelData.Level = 1;
    levelData.CurrentExp = 0;
    levelData.NextLevelExp = 200;
    Games.push_back(MiniGame{"Tanks", GameType::Tanks, 1, "adaa"});
}

void GameProgressData::Describe(engine::TypeDescriptor<GameProgressData>& d) {
    d.Field("levelData", &GameProgressData::levelData);
    d.Field("Coins", &GameProgressData::Coins);
    d.Field("Gems", &GameProgressData::Gems).AtLeast(0);
    d.Field("Games", &GameProgressData::Games);
}

GameProgressData GameProgressData::Load() {
    const std::string path = SaveManager::GameProgressDataPath();
    GameProgressData record;
    switch (LoadRecordFile(path, record)) {
        case RecordLoad::Loaded:
            break;
        case RecordLoad::Repaired:
            record.Save();  // the good fields and the defaults, in place of the original kept aside
            break;
        case RecordLoad::LeftAlone:
            record = GameProgressData();  // in memory only: the file there is the player's
            break;
        case RecordLoad::Missing:
        case RecordLoad::SetAside:
            // A fresh record replaces whatever the read attempt may have left in this one.
            record = GameProgressData();
            record.Save();
            break;
    }
    return record;
}

bool GameProgressData::Save() const {
    return SaveManager::WriteEncrypted(SaveManager::GameProgressDataPath(), CompactJson(*this));
}

void GameProgressData::AddCoins(int amount) {
    // No amount is refused here: zero and negative values are added and announced too, unlike in
    // AddGems.
    Coins = AddClamped(Coins, amount);
    if (ProgressEvents::OnCoinsCollected) ProgressEvents::OnCoinsCollected(amount);
}

void GameProgressData::AddGems(int amount) {
    if (amount < 1) return;
    Gems = AddClamped(Gems, amount);
    if (ProgressEvents::OnGemsCollected) ProgressEvents::OnGemsCollected(amount);
}

bool GameProgressData::ReduceCoins(int amount) {
    if (amount < 1 || amount > Coins) return false;
    Coins -= amount;
    if (ProgressEvents::OnCoinsSpent) ProgressEvents::OnCoinsSpent(amount);
    return true;
}

bool GameProgressData::ReduceGems(int amount) {
    // With 75 gems, 75 can be spent and leaves 0, while 76 is refused and the hook stays silent.
    if (amount < 1 || amount > Gems) return false;
    Gems -= amount;
    if (ProgressEvents::OnGemsSpent) ProgressEvents::OnGemsSpent(amount);
    return true;
}

MiniGame* GameProgressData::GetGameDataBy(GameType type) {
    for (MiniGame& game : Games)
        if (game.gameType == type) return &game;
    if (!GameInit) return nullptr;
    std::optional<MiniGame> fresh = GameInit(type);
    if (!fresh) return nullptr;
    // The entry goes to the record the synchronizer holds, which saves it; without a holder it
    // joins this record.
    GameProgressData* owner = this;
    // Adding the entry to this record while a holder exists would miss the one that gets saved, as
    // this object may be a separate copy.
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (holder && holder->shopDataSynchronizer) {
        holder->shopDataSynchronizer->AddGameData(*fresh);
        owner = &holder->shopDataSynchronizer->gameProgressData;
    } else {
        Games.push_back(*fresh);
    }
    // The new entry is the last of the record it joined. Adding another entry can move the
    // vector's storage, so the pointer should not be kept.
    return &owner->Games.back();
}

int GameProgressData::GetGameIndexBy(GameType type) const {
    for (size_t i = 0; i < Games.size(); ++i)
        if (Games[i].gameType == type) return int(i);
    // One past the last index: with three entries an absent minigame gives 3, so compare with the
    // size before indexing.
    return int(Games.size());
}

}  // namespace game
