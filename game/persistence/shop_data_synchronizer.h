#pragma once

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/game_progress_data.h"

namespace game {

/// Keeps the progress record (coins, gems, experience, campaigns). Every change is saved at once.
class ShopDataSynchronizer : public AbstractDataSynchronizer {
public:
    GameProgressData gameProgressData;

    std::string path() const override;
    void Init() override;
    void Reload() override;
    bool SaveData() override;
    const char* Name() const override { return "ShopDataSynchronizer"; }

    GameProgressData& GetData() { return gameProgressData; }
    void SetData(const GameProgressData& data);
    void AddCoins(int amount);
    void AddGems(int amount);
    void AddExp(int amount);
    /// False, without saving, when the record refuses (too few coins, or an amount below 1).
    bool ReduceCoins(int amount);
    bool ReduceGems(int amount);
    void AddGameData(const MiniGame& data);
};

}  // namespace game
