#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

class AbstractDataSynchronizer;
class SaveBatch;
class ShopDataSynchronizer;
class SettingsSynchronizer;
class UnitSynchronizer;
class StatisticsSynchronizer;
class AchievementSynchronizer;
class ChestsSynchronizer;
class DailyPrizeSynchronizer;

/// The one holder of the saved records: it makes a synchronizer of every registered record,
/// loads them all once when it comes alive (in the fixed load order) and survives scene changes.
/// Everything else reaches the records through Instance.
class SynchronizersBase : public engine::Component {
public:
    SynchronizersBase();
    ~SynchronizersBase() override;

    /// The live holder, or nullptr.
    static SynchronizersBase* Instance;

    /// Every synchronizer in load order, filled at start-up.
    std::vector<AbstractDataSynchronizer*> synchronizers;

    ShopDataSynchronizer* shopDataSynchronizer = nullptr;
    SettingsSynchronizer* settingsSynchronizer = nullptr;
    AchievementSynchronizer* achievementSynchronizer = nullptr;
    ChestsSynchronizer* chestsSynchronizer = nullptr;
    UnitSynchronizer* unitSynchronizer = nullptr;
    StatisticsSynchronizer* statisticsSynchronizer = nullptr;
    DailyPrizeSynchronizer* dailyPrizeSynchronizer = nullptr;

    /// The synchronizer of type T, or nullptr when that record is not built into the game.
    template <class T>
    T* Get() const {
        for (auto& s : owned)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    void FillUpList();
    /// Init, then Reload, of every synchronizer in list order; whatever they write (a first
    /// start's defaults, repaired records) lands as one change.
    void SyncData();
    /// Lands the start's writes (the records' defaults and the starter cards, see Awake) now if
    /// they are still held; later calls do nothing.
    void CommitStartWrites();

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "SynchronizersBase"; }

    static void Describe(engine::TypeDescriptor<SynchronizersBase>& d);

private:
    /// A game initializer on this object wakes after this component and closes the start's writes.
    bool StarterCardsFollow() const;

    std::vector<std::unique_ptr<AbstractDataSynchronizer>> owned;
    /// Open from Awake until the starter cards are given, so the defaults and the cards land as
    /// one change.
    std::shared_ptr<SaveBatch> startWrites;
};

}  // namespace game
