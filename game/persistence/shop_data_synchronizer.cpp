/*
 * Loads, changes and saves the player's progress record. An accepted change goes into
 * gameProgressData in memory first, then through SaveData, which writes the file and raises
 * OnDataChanged.
 */
#include "game/persistence/shop_data_synchronizer.h"

#include "engine/files/files.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/synchronizer_registry.h"

namespace game {

REGISTER_SYNCHRONIZER(ShopDataSynchronizer, SyncOrder::ShopData);

std::string ShopDataSynchronizer::path() const { return SaveManager::GameProgressDataPath(); }

void ShopDataSynchronizer::Init() {
    if (SaveManager::Exists(path())) {
        Reload();
        return;
    }
    // Writes a default record without touching gameProgressData; the Reload that
    // SynchronizersBase::SyncData calls after Init brings it into memory.
    GameProgressData().Save();
}

void ShopDataSynchronizer::Reload() {
    gameProgressData = GameProgressData::Load();
    AbstractDataSynchronizer::Reload();
}

bool ShopDataSynchronizer::SaveData() {
    // While HoldSave answers true, nothing is written or announced here, yet the caller still gets
    // true.
    if (HoldSave()) return true;
    bool saved = gameProgressData.Save();
    OnDataChanged.Invoke();
    return saved;
}

void ShopDataSynchronizer::SetData(const GameProgressData& data) {
    gameProgressData = data;
    SaveData();
}

void ShopDataSynchronizer::AddCoins(int amount) {
    gameProgressData.AddCoins(amount);
    SaveData();
}

void ShopDataSynchronizer::AddGems(int amount) {
    gameProgressData.AddGems(amount);
    SaveData();
}

void ShopDataSynchronizer::AddExp(int amount) {
    gameProgressData.levelData.AddExp(amount);
    SaveData();
}

bool ShopDataSynchronizer::ReduceCoins(int amount) {
    // A refusal returns before SaveData; true means the record accepted the spending, not that the
    // write succeeded.
    if (!gameProgressData.ReduceCoins(amount)) return false;
    SaveData();
    return true;
}

bool ShopDataSynchronizer::ReduceGems(int amount) {
    if (!gameProgressData.ReduceGems(amount)) return false;
    SaveData();
    return true;
}

void ShopDataSynchronizer::AddGameData(const MiniGame& data) {
    gameProgressData.Games.push_back(data);
    SaveData();
}

}  // namespace game
