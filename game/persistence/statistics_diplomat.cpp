#include "game/persistence/statistics_diplomat.h"

#include "engine/reflect/component_registry.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void StatisticsDiplomat::Describe(engine::TypeDescriptor<StatisticsDiplomat>&) {}
REGISTER_COMPONENT(StatisticsDiplomat);

namespace {
template <class F>
void WithStatistics(F change) {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->statisticsSynchronizer) return;
    change(holder->statisticsSynchronizer->data);
    holder->statisticsSynchronizer->SaveData();
}
}  // namespace

void StatisticsDiplomat::AddUnitsKilled() {
    WithStatistics([](StatisticsData& d) { d.UnitsKilled += 1; });
}
void StatisticsDiplomat::AddTimesDead() {
    WithStatistics([](StatisticsData& d) { d.TimesDead += 1; });
}
void StatisticsDiplomat::AddVictories() {
    WithStatistics([](StatisticsData& d) { d.Victories += 1; });
}
void StatisticsDiplomat::AddDefeats() {
    WithStatistics([](StatisticsData& d) { d.Defeats += 1; });
}
void StatisticsDiplomat::AddBossesKilled() {
    WithStatistics([](StatisticsData& d) { d.BossesKilled += 1; });
}
void StatisticsDiplomat::AddExpEarned(int amount) {
    WithStatistics([=](StatisticsData& d) { d.ExpEarned += amount; });
}
void StatisticsDiplomat::AddCoinsEarned(int amount) {
    WithStatistics([=](StatisticsData& d) { d.CoinsEarned += amount; });
}
void StatisticsDiplomat::AddGemsEarned(int amount) {
    WithStatistics([=](StatisticsData& d) { d.GemsEarned += amount; });
}

}  // namespace game
