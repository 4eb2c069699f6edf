/*
 * Holds the player's running totals, such as kills, victories and coins, in one public record. The
 * getters read that record in memory and touch no file, while the adders are the way to change it,
 * because a direct write to the record is not saved by itself. Loading and saving go through the
 * overridden base methods, so a holder can drive these totals like any other record.
 */
#pragma once

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/statistics_data.h"

namespace game {

/// Keeps the statistics record; every adder saves.
class StatisticsSynchronizer : public AbstractDataSynchronizer {
public:
    StatisticsData data;

    std::string path() const override;
    void Init() override;
    void Reload() override;
    bool SaveData() override;
    const char* Name() const override { return "StatisticsSynchronizer"; }

    int GetUnitsKilled() const { return data.UnitsKilled; }
    int GetTimesDead() const { return data.TimesDead; }
    int GetVictories() const { return data.Victories; }
    int GetDefeats() const { return data.Defeats; }
    int GetBossesKilled() const { return data.BossesKilled; }
    int GetExpEarned() const { return data.ExpEarned; }
    int GetCoinsEarned() const { return data.CoinsEarned; }

    void AddUnitsKilled(int amount);
    void AddTimesDead(int amount);
    void AddVictories(int amount);
    void AddDefeats(int amount);
    void AddBossesKilled(int amount);
    void AddExpEarned(int amount);
    void AddCoinsEarned(int amount);
    void AddGemsEarned(int amount);
};

}  // namespace game
