/*
 * Lets game code raise a lifetime counter with one static call, without knowing where the record
 * is kept. Each method passes a pointer to its counter and an amount to Add, which finds the
 * synchronizer through the holder, changes the record and saves it.
 */
#include "game/persistence/statistics_diplomat.h"

#include "engine/reflect/component_registry.h"
#include "game/persistence/add_clamped.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

// The component has no state of its own, so there are no fields to describe.
void StatisticsDiplomat::Describe(engine::TypeDescriptor<StatisticsDiplomat>&) {}
REGISTER_COMPONENT(StatisticsDiplomat);

namespace {
void Add(int StatisticsData::*counter, int amount) {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // An amount of 0, such as an empty payment, leaves here, so it causes neither a write nor a
    // notification.
    if (amount < 1 || !holder || !holder->statisticsSynchronizer) return;
    // This must be a reference: SaveData writes the synchronizer's own record, and a change to a
    // copy would be lost.
    StatisticsData& data = holder->statisticsSynchronizer->data;
    data.*counter = AddClamped(data.*counter, amount);
    holder->statisticsSynchronizer->SaveData();
}
}  // namespace

void StatisticsDiplomat::AddUnitsKilled() { Add(&StatisticsData::UnitsKilled, 1); }
void StatisticsDiplomat::AddTimesDead() { Add(&StatisticsData::TimesDead, 1); }
void StatisticsDiplomat::AddVictories() { Add(&StatisticsData::Victories, 1); }
void StatisticsDiplomat::AddDefeats() { Add(&StatisticsData::Defeats, 1); }
void StatisticsDiplomat::AddBossesKilled() { Add(&StatisticsData::BossesKilled, 1); }
void StatisticsDiplomat::AddExpEarned(int amount) { Add(&StatisticsData::ExpEarned, amount); }
void StatisticsDiplomat::AddCoinsEarned(int amount) { Add(&StatisticsData::CoinsEarned, amount); }
void StatisticsDiplomat::AddGemsEarned(int amount) { Add(&StatisticsData::GemsEarned, amount); }

}  // namespace game
