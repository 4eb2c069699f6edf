/*
 * Collects what is due and turns the outcome into one JSON object. The daily prize is settled and
 * described first, then the first chest; the queue, time left, coins and gems are read last, so
 * they show the result of both. Without the holder or one of the three synchronizers it needs, it
 * answers an error and collects nothing.
 */
#include "game/persistence/due_rewards.h"

#include <nlohmann/json.hpp>

#include "game/persistence/chest.h"
#include "game/persistence/chest_opening.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/save_batch.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/u_date_time.h"
#include "game/units/unit.h"

namespace game {
namespace {

nlohmann::ordered_json Describe(const std::shared_ptr<IPrizeable>& prize) {
    // An empty prize becomes JSON null, while a prize of 200 coins becomes an object whose key
    // coins holds 200.
    if (!prize) return nullptr;
    if (auto* r = dynamic_cast<PrizeResource*>(prize.get()))
        return {{r->GetPrizeType() == PrizeType::Coins ? "coins" : "gems", r->GetAmount()}};
    if (auto* u = dynamic_cast<Unit*>(prize.get())) return {{"card", u->FileName}};
    if (auto* c = dynamic_cast<Chest*>(prize.get())) return {{"chest", c->GetName()}};
    return "?";
}

}  // namespace

std::string DueRewards::Collect() {
    nlohmann::ordered_json j;
    j["now"] = UDateTime::Now();
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !holder->dailyPrizeSynchronizer || !holder->chestsSynchronizer ||
        !holder->shopDataSynchronizer) {
        j["error"] = "no saved records";
        return j.dump();
    }
    DailyPrizeSynchronizer& daily = *holder->dailyPrizeSynchronizer;
    // Read before the collection, which moves the position on: at position 2 the day is 3, and the
    // position reported afterwards is already 3. A lapsed streak gives day 1.
    const int day = daily.GetCurrentPrizeID() + 1;
    std::shared_ptr<IPrizeable> prize;
    const bool due = daily.IsPrizeReady();
    bool landed = false;
    if (due) {
        // Collected only when the whole change reached the save files.
        SaveBatch collection;
        prize = daily.GetPrizeIfReady();
        landed = collection.Commit();
    }
    // When the commit fails, the report still names the prize and the day but says it was not
    // collected.
    j["dailyPrize"] = {{"collected", due && landed},
                       {"day", due ? day : 0},
                       {"prize", Describe(prize)},
                       {"nextPrizeAt", daily.data.NextPrizeAt},
                       {"position", daily.data.PrizesTakenConsecutively}};

    ChestOpening::Result opened = ChestOpening::OpenReadyChest();
    // Made an array explicitly, because a default JSON value would print null instead of an empty
    // list when there is no loot.
    nlohmann::ordered_json loot = nlohmann::ordered_json::array();
    for (const auto& p : opened.loot) loot.push_back(Describe(p));
    j["chestOpened"] =
        opened.chest ? nlohmann::ordered_json(opened.chest->GetName()) : nlohmann::ordered_json(nullptr);
    j["loot"] = loot;
    // The key is present only for an opened chest whose change did not land; its absence is no
    // failure.
    if (opened.chest && !opened.landed) j["chestSaved"] = false;
    nlohmann::ordered_json queue = nlohmann::ordered_json::array();
    for (const auto& chest : holder->chestsSynchronizer->data.GetChests()) queue.push_back(chest->GetName());
    j["chests"] = queue;
    j["timeLeft"] = holder->chestsSynchronizer->GetTimeLeft();
    const GameProgressData& progress = holder->shopDataSynchronizer->gameProgressData;
    j["coins"] = progress.GetCoins();
    j["gems"] = progress.GetGems();
    return j.dump();
}

}  // namespace game
