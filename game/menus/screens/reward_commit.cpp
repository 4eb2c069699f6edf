/*
 * Wraps each reward in one save batch, so that records changed together are also saved together.
 * The public methods hand a lambda to InOneCommit, which adds the records, runs the lambda and
 * commits. The lambda has finished when InOneCommit returns, which is why it may capture locals by
 * reference and pass its result back through them.
 */
#include "game/menus/screens/reward_commit.h"

#include <array>
#include <span>

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/achievement.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/i_prizeable.h"
#include "game/persistence/save_batch.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/units_manager.h"
#include "game/runtime/ranger.h"

namespace game {

void RewardCommit::InOneCommit(const std::function<void()>& change) {
    // Every record may take part (a chest's loot reaches coins, cards and achievements): all of
    // them are folded into one commit that lands whole or not at all.
    SaveBatch batch;
    // The records join before the change runs, so the batch already covers them when it starts.
    // Without a holder the change still runs, with an empty batch.
    if (SynchronizersBase* holder = SynchronizersBase::Instance)
        for (AbstractDataSynchronizer* s : holder->synchronizers) batch.Add(s);
    change();
    batch.Commit();
}

ChestOpening::Result RewardCommit::OpenChest() {
    ChestOpening::Result result;
    InOneCommit([&] { result = ChestOpening::OpenReadyChest(); });
    return result;
}

std::shared_ptr<IPrizeable> RewardCommit::CollectDailyPrize() {
    std::shared_ptr<IPrizeable> prize;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    DailyPrizeSynchronizer* daily = holder ? holder->dailyPrizeSynchronizer : nullptr;
    // Tested outside the batch, so a prize that is not due costs no commit.
    if (!daily || !daily->IsPrizeReady()) return nullptr;
    InOneCommit([&] { prize = daily->GetPrizeIfReady(); });
    return prize;
}

bool RewardCommit::ClaimAchievement(Achievement& achievement) {
    if (!achievement.IsAimReached() || achievement.saveable.IsCompleted) return false;
    InOneCommit([&] { achievement.ClaimReward(); });
    return achievement.saveable.IsCompleted;
}

RewardCommit::LevelUpPay RewardCommit::PayLevelUp() {
    static constexpr std::array<int, 5> coinAmounts{100, 120, 150, 180, 200};
    LevelUpPay pay;
    pay.level = UnitsManager::PlayerLevel();
    pay.coins = Varnok::Ranger::Choose(std::span<const int>(coinAmounts));
    // Whole division rounds down: level 2 gives 0 gems, level 3 gives 1 and level 8 gives 2.
    pay.gems = pay.level / 3;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ShopDataSynchronizer* shop = holder ? holder->shopDataSynchronizer : nullptr;
    if (!shop) return pay;
    InOneCommit([&] {
        shop->AddCoins(pay.coins);
        // Below a gem the record adds nothing, as the level-up of the first levels pays coins only.
        if (pay.gems > 0) shop->AddGems(pay.gems);
    });
    return pay;
}

bool RewardCommit::Buy(Payment payment, int price, const std::function<void()>& giveProduct) {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ShopDataSynchronizer* shop = holder ? holder->shopDataSynchronizer : nullptr;
    if (!shop) return false;
    bool paid = false;
    InOneCommit([&] {
        paid = payment == Payment::Coins ? shop->ReduceCoins(price) : shop->ReduceGems(price);
        // The product is given only after the price was taken, inside the same batch, so neither
        // is saved without the other.
        if (paid && giveProduct) giveProduct();
    });
    return paid;
}

void RewardCommit::Give(const std::function<void()>& giveProduct) {
    // Calling an empty std::function throws, so an empty product is skipped.
    if (giveProduct) InOneCommit(giveProduct);
}

}  // namespace game
