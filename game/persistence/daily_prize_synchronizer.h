#pragma once

#include <memory>
#include <vector>

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/daily_prize.h"
#include "game/persistence/i_prizeable.h"

namespace game {

/// Keeps the daily prize: one prize of a seven-step cycle every 18 hours, the streak starting
/// over when a prize waits uncollected for longer than another 18 hours.
class DailyPrizeSynchronizer : public AbstractDataSynchronizer {
public:
    DailyPrize data;

    std::string path() const override;
    void Init() override;
    void Reload() override;
    bool SaveData() override;
    const char* Name() const override { return "DailyPrizeSynchronizer"; }

    /// Now, in whole UTC seconds.
    int CurrentTime() const;
    /// The next prize can be collected (strictly after NextPrizeAt).
    bool IsPrizeReady();
    /// The streak has lapsed: the prize waited more than TimeSpan past NextPrizeAt.
    bool IsTimeUp();
    /// The index of the prize the next collection gives (the day the popup highlights).
    int GetCurrentPrizeID();
    /// The position, wrapping to 0 at MaxDays; saved.
    void SetPrizesTakenConsecutively(int num);
    /// The next prize is due TimeSpan seconds from now; saved.
    void SetNextPrizeAt();
    /// The cycle, built anew: 100 coins, 1 gem, 200 coins, 2 gems, 300 coins, 5 gems, the
    /// Sapphire chest (an empty entry when there is no such chest).
    std::vector<std::shared_ptr<IPrizeable>> GetAllPrizes() const;
    /// Collects the prize if it is due and answers it; none when nothing was due.
    std::shared_ptr<IPrizeable> GetPrizeIfReady();

    /// Puts a record back into range, with a log line: a next prize more than a week and a
    /// TimeSpan ahead (a corrected clock, see ClockRule; a damaged or travelled file) is due
    /// TimeSpan from now, while a nearer one is waited out; a cycle longer than the prize list or
    /// a span below a second takes the defaults. Saves when it changed anything.
    void BringIntoRange();
};

}  // namespace game
