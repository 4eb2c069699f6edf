#include "game/persistence/synchronizers_base.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/settings_synchronizer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizer_registry.h"
#include "game/persistence/unit_synchronizer.h"

namespace game {

SynchronizersBase* SynchronizersBase::Instance = nullptr;

void SynchronizersBase::Describe(engine::TypeDescriptor<SynchronizersBase>&) {}
REGISTER_COMPONENT(SynchronizersBase);

SynchronizersBase::SynchronizersBase() {
    for (const auto& entry : SynchronizerRegistry::Entries()) owned.push_back(entry.make());
    shopDataSynchronizer = Get<ShopDataSynchronizer>();
    settingsSynchronizer = Get<SettingsSynchronizer>();
    achievementSynchronizer = Get<AchievementSynchronizer>();
    chestsSynchronizer = Get<ChestsSynchronizer>();
    unitSynchronizer = Get<UnitSynchronizer>();
    statisticsSynchronizer = Get<StatisticsSynchronizer>();
    dailyPrizeSynchronizer = Get<DailyPrizeSynchronizer>();
}

SynchronizersBase::~SynchronizersBase() {
    if (Instance == this) Instance = nullptr;
}

void SynchronizersBase::Awake() {
    if (Instance) return;
    Instance = this;
    if (engine::Engine* world = engine::Engine::Current()) world->DontDestroyOnLoad(gameObject());
    FillUpList();
    SyncData();
    engine::Debug::LogWarning("SynchronizersBase loaded!");
}

void SynchronizersBase::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SynchronizersBase::FillUpList() {
    synchronizers.clear();
    for (auto& s : owned) synchronizers.push_back(s.get());
}

void SynchronizersBase::SyncData() {
    // A first start writes every record's defaults: one commit and one flush, not one per file.
    SaveBatch firstWrites;
    for (AbstractDataSynchronizer* s : synchronizers) {
        s->Init();
        s->Reload();
    }
}

}  // namespace game
