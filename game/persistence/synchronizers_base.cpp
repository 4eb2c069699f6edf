#include "game/persistence/synchronizers_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/game_initializer.h"
#include "game/persistence/save_batch.h"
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
    // These pointers borrow from the owning list and live as long as this holder; one is null when
    // its record was not registered.
    shopDataSynchronizer = Get<ShopDataSynchronizer>();
    settingsSynchronizer = Get<SettingsSynchronizer>();
    achievementSynchronizer = Get<AchievementSynchronizer>();
    chestsSynchronizer = Get<ChestsSynchronizer>();
    unitSynchronizer = Get<UnitSynchronizer>();
    statisticsSynchronizer = Get<StatisticsSynchronizer>();
    dailyPrizeSynchronizer = Get<DailyPrizeSynchronizer>();
}

SynchronizersBase::~SynchronizersBase() {
    CommitStartWrites();
    if (Instance == this) Instance = nullptr;
}

void SynchronizersBase::Awake() {
    if (Instance) return;
    Instance = this;
    // A first start writes two dozen files: every record's defaults here, the starter cards in
    // the game initializer that wakes after this component. They land as one change, with one
    // journal and one flush, once the starter cards are given; until then a crash leaves no
    // record at all and the next start makes the defaults again.
    startWrites = std::make_shared<SaveBatch>();
    if (engine::Engine* world = engine::Engine::Current()) {
        world->DontDestroyOnLoad(gameObject());
        // Should the initializer never wake (its object switched off on the way), the change
        // lands when the scene has loaded. Once it has landed this does nothing.
        world->AddSceneChangedListener(
            [held = std::weak_ptr<SaveBatch>(startWrites)](const std::string&, const std::string&) {
                if (std::shared_ptr<SaveBatch> batch = held.lock()) batch->Commit();
            });
    }
    FillUpList();
    SyncData();
    if (!StarterCardsFollow()) CommitStartWrites();
    engine::Debug::LogWarning("SynchronizersBase loaded!");
}

bool SynchronizersBase::StarterCardsFollow() const {
    const auto& components = gameObject()->Components();
    auto self =
        std::find_if(components.begin(), components.end(), [this](auto& c) { return c.get() == this; });
    return std::any_of(self, components.end(),
                       [](auto& c) { return dynamic_cast<const GameInitializer*>(c.get()) != nullptr; });
}

void SynchronizersBase::OnDestroy() {
    CommitStartWrites();
    if (Instance == this) Instance = nullptr;
}

void SynchronizersBase::CommitStartWrites() {
    if (startWrites) startWrites->Commit();
    startWrites.reset();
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
