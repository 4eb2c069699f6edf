/*
 * Pays one prize per TimeSpan from a fixed list and keeps the streak in one record. NextPrizeAt
 * carries the whole timetable: the last collection is read back as NextPrizeAt minus TimeSpan, and
 * the streak lapses at NextPrizeAt plus TimeSpan. Questions about the prize first pass through
 * BringIntoRange, so merely asking can change and save the record. GetPrizeIfReady runs the
 * collection under one SaveBatch: lapse check, prize, position, then next date.
 */
#include "game/persistence/daily_prize_synchronizer.h"

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/clock_rule.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/record_file.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizer_registry.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/u_date_time.h"
#include "game/runtime/chests_container.h"

namespace game {

REGISTER_SYNCHRONIZER(DailyPrizeSynchronizer, SyncOrder::DailyPrize);

namespace {
// The length of the list GetAllPrizes builds, and so the largest MaxDays allowed; a longer cycle
// would index past its end.
constexpr int PrizeCount = 7;
}

std::string DailyPrizeSynchronizer::path() const { return SaveManager::DailyPrizeDataPath(); }

void DailyPrizeSynchronizer::Init() {
    if (SaveManager::Exists(path())) {
        Reload();
        return;
    }
    // The default NextPrizeAt of 0 lies in the past, so a new player's first prize is due at once.
    data = DailyPrize{};
    SaveRecordFile(data, path());
}

void DailyPrizeSynchronizer::Reload() {
    ReloadRecordFile(path(), data);
    BringIntoRange();
    AbstractDataSynchronizer::Reload();
}

bool DailyPrizeSynchronizer::SaveData() {
    // While the save is held, nothing is written and OnDataChanged is not raised here; true then
    // means held, not stored.
    if (HoldSave()) return true;
    bool saved = SaveRecordFile(data, path());
    OnDataChanged.Invoke();
    return saved;
}

void DailyPrizeSynchronizer::BringIntoRange() {
    bool changed = false;
    auto fix = [&changed](int& field, int value, const char* what) {
        engine::Debug::LogWarning(engine::Debug::Format("DailyPrizeSynchronizer: ", what, " ", field,
                                                        " is out of range; set to ", value));
        field = value;
        changed = true;
    };
    DailyPrize defaults;
    if (data.TimeSpan < 1) fix(data.TimeSpan, defaults.TimeSpan, "TimeSpan");
    if (data.MaxDays < 1 || data.MaxDays > PrizeCount) fix(data.MaxDays, defaults.MaxDays, "MaxDays");
    if (data.TimeSpan > DailyPrize::kMaxTimeSpan) fix(data.TimeSpan, defaults.TimeSpan, "TimeSpan");
    // Must follow the MaxDays repair, whose result is the bound here: with MaxDays 7, a position
    // of 7 goes back to 0.
    if (data.PrizesTakenConsecutively < 0 || data.PrizesTakenConsecutively >= data.MaxDays)
        fix(data.PrizesTakenConsecutively, 0, "PrizesTakenConsecutively");
    // The last collection was TimeSpan before the next prize: the latest time this record has
    // seen. A clock set back is waited out (the date stays); one more than a week behind it is a
    // corrected clock, and the prize comes one TimeSpan from now.
    const int64_t now = CurrentTime();
    // With a TimeSpan of 64800, a date more than 604800 + 64800 = 669600 seconds ahead is replaced
    // by now + 64800. It relies on TimeSpan having been repaired above.
    if (ClockRule::IsFarCorrection(int64_t(data.NextPrizeAt) - data.TimeSpan, now))
        fix(data.NextPrizeAt, UDateTime::ClampToInt(now + data.TimeSpan), "NextPrizeAt");
    if (changed) SaveData();
}

int DailyPrizeSynchronizer::CurrentTime() const { return UDateTime::Now(); }

bool DailyPrizeSynchronizer::IsPrizeReady() {
    BringIntoRange();
    return data.NextPrizeAt < CurrentTime();
}

bool DailyPrizeSynchronizer::IsTimeUp() {
    BringIntoRange();
    // Summed in 64 bits, since a date near the largest int would overflow. With NextPrizeAt 100000
    // and TimeSpan 64800 the streak lapses from second 164801.
    return int64_t(data.NextPrizeAt) + data.TimeSpan < int64_t(CurrentTime());
}

int DailyPrizeSynchronizer::GetCurrentPrizeID() {
    if (IsTimeUp()) return 0;
    return data.PrizesTakenConsecutively < data.MaxDays ? data.PrizesTakenConsecutively : 0;
}

void DailyPrizeSynchronizer::SetPrizesTakenConsecutively(int num) {
    // Collecting the seventh prize passes 7, which wraps to 0 when MaxDays is 7.
    data.PrizesTakenConsecutively = num < data.MaxDays ? num : 0;
    SaveData();
}

void DailyPrizeSynchronizer::SetNextPrizeAt() {
    data.NextPrizeAt = UDateTime::ClampToInt(int64_t(CurrentTime()) + data.TimeSpan);
    SaveData();
}

std::vector<std::shared_ptr<IPrizeable>> DailyPrizeSynchronizer::GetAllPrizes() const {
    std::shared_ptr<Chest> sapphire;
    if (ChestsContainer* container = ChestsContainer::Instance()) sapphire = container->SapphireChest;
    // Without a container, or when it has no Sapphire chest, the chest is looked up through the
    // holder instead.
    if (!sapphire)
        if (SynchronizersBase* holder = SynchronizersBase::Instance)
            if (holder->chestsSynchronizer)
                sapphire = holder->chestsSynchronizer->FindChestOfType(ChestType::Sapphire);
    return {std::make_shared<PrizeCoins>(100),
            std::make_shared<PrizeGems>(1),
            std::make_shared<PrizeCoins>(200),
            std::make_shared<PrizeGems>(2),
            std::make_shared<PrizeCoins>(300),
            std::make_shared<PrizeGems>(5),
            sapphire};
}

std::shared_ptr<IPrizeable> DailyPrizeSynchronizer::GetPrizeIfReady() {
    // The prize (coins, gems, a chest), the achievements it counts towards and the next date are
    // one change: a crash never pays a prize without moving the date on, nor the other way round.
    SynchronizersBase* holder = SynchronizersBase::Instance;
    SaveBatch collection{this};
    if (holder)
        collection.Add(holder->shopDataSynchronizer)
            .Add(holder->chestsSynchronizer)
            .Add(holder->achievementSynchronizer);
    // A lapse is put into the record first, or the increment below would carry on the old streak:
    // position 4 would become 5 instead of 1.
    if (IsTimeUp()) {
        data.PrizesTakenConsecutively = 0;
        SaveData();
    }
    const int index = GetCurrentPrizeID();
    if (CurrentTime() < data.NextPrizeAt) return nullptr;
    std::vector<std::shared_ptr<IPrizeable>> prizes = GetAllPrizes();
    std::shared_ptr<IPrizeable> prize = prizes[size_t(index)];
    if (prize)
        prize->CountAsPrize();
    else
        engine::Debug::LogError(
            "DailyPrizeSynchronizer: there is no Sapphire chest to give; the streak goes on");
    SetPrizesTakenConsecutively(data.PrizesTakenConsecutively + 1);
    SetNextPrizeAt();
    return prize;
}

}  // namespace game
