/*
 * Keeps the lifetime counters in memory and in their record file. Each Add method raises one
 * counter and then calls SaveData, so a single event costs one save unless HoldSave holds it back.
 */
#include "game/persistence/statistics_synchronizer.h"

#include "engine/files/files.h"
#include "game/persistence/add_clamped.h"
#include "game/persistence/record_file.h"
#include "game/persistence/synchronizer_registry.h"

namespace game {

REGISTER_SYNCHRONIZER(StatisticsSynchronizer, SyncOrder::Statistics);

std::string StatisticsSynchronizer::path() const { return SaveManager::StatsDataPath(); }

void StatisticsSynchronizer::Init() {
    if (SaveManager::Exists(path())) {
        Reload();
        return;
    }
    // Resets the counters first, so a missing file is replaced by zeros and not by whatever this
    // object held before.
    data = StatisticsData{};
    SaveData();
}

void StatisticsSynchronizer::Reload() {
    ReloadRecordFile(path(), data);
    AbstractDataSynchronizer::Reload();
}

bool StatisticsSynchronizer::SaveData() {
    if (HoldSave()) return true;
    bool saved = SaveRecordFile(data, path());
    // Raised even when the write failed, because the counters in memory have changed either way;
    // only the return value tells of the failure.
    OnDataChanged.Invoke();
    return saved;
}

void StatisticsSynchronizer::AddUnitsKilled(int amount) {
    // The clamped sum stops at the int limit: a counter at 2147483647 plus 1 stays there, where a
    // wrap would turn it negative and break the record's lower bound of 0.
    data.UnitsKilled = AddClamped(data.UnitsKilled, amount);
    SaveData();
}
void StatisticsSynchronizer::AddTimesDead(int amount) {
    data.TimesDead = AddClamped(data.TimesDead, amount);
    SaveData();
}
void StatisticsSynchronizer::AddVictories(int amount) {
    data.Victories = AddClamped(data.Victories, amount);
    SaveData();
}
void StatisticsSynchronizer::AddDefeats(int amount) {
    data.Defeats = AddClamped(data.Defeats, amount);
    SaveData();
}
void StatisticsSynchronizer::AddBossesKilled(int amount) {
    data.BossesKilled = AddClamped(data.BossesKilled, amount);
    SaveData();
}
void StatisticsSynchronizer::AddExpEarned(int amount) {
    data.ExpEarned = AddClamped(data.ExpEarned, amount);
    SaveData();
}
void StatisticsSynchronizer::AddCoinsEarned(int amount) {
    data.CoinsEarned = AddClamped(data.CoinsEarned, amount);
    SaveData();
}
void StatisticsSynchronizer::AddGemsEarned(int amount) {
    data.GemsEarned = AddClamped(data.GemsEarned, amount);
    SaveData();
}

}  // namespace game
