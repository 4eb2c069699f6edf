/*
 * Turns the ready first chest into credited prizes. The queue gives up the chest, ChestLootSetup
 * draws its loot, Credit books each prize and the chest-opened event is raised, all inside one
 * SaveBatch. The interstitial comes after that batch's scope has ended.
 */
#include "game/persistence/chest_opening.h"

#include <array>

#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/runtime/ranger.h"
#include "game/units/unit.h"

namespace game {

std::function<void()> ChestOpening::ShowInterstitial;

ChestOpening::Result ChestOpening::OpenReadyChest() {
    Result result;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ChestsSynchronizer* chests = holder ? holder->chestsSynchronizer : nullptr;
    if (!chests || chests->data.GetChestsCount() == 0 || chests->GetTimeLeft() > 0) return result;
    {
        // The chest leaves the queue together with its loot (coins, gems, cards) and the
        // achievements it counts towards, or not at all.
        SaveBatch opening{chests, holder->shopDataSynchronizer, holder->achievementSynchronizer};
        result.chest = chests->OpenChestAndStartOpeningNext();
        // Entries without a definition still count in GetChestsCount, so a queue of nothing else
        // gets this far with the timer at 0 and leaves without Commit.
        if (!result.chest) return result;
        result.loot = ChestLootSetup::Open(*result.chest);
        for (const auto& prize : result.loot) Credit(prize);
        // Raised before Commit so that achievement progress joins the same batch.
        if (ProgressEvents::OnChestOpened) ProgressEvents::OnChestOpened();
        result.landed = opening.Commit();
    }
    static constexpr std::array<int, 5> picks{1, 2, 3, 4, 5};
    // Values 2 to 5 pass, 1 does not. The draw comes first in the condition, so it is made even
    // when no interstitial is set.
    if (Varnok::Ranger::Choose(std::span<const int>(picks)) > 1 && ShowInterstitial) ShowInterstitial();
    return result;
}

void ChestOpening::Credit(const std::shared_ptr<IPrizeable>& prize) {
    if (!prize) return;
    if (auto* card = dynamic_cast<Unit*>(prize.get())) {
        SynchronizersBase* holder = SynchronizersBase::Instance;
        UnitSynchronizer* units = holder ? holder->unitSynchronizer : nullptr;
        if (std::shared_ptr<Unit> owned = units ? units->GetUnit(card->FileName) : nullptr)
            owned->CountAsPrize();
        // A card with no match in the collection is credited nowhere.
        return;
    }
    prize->CountAsPrize();
}

}  // namespace game
