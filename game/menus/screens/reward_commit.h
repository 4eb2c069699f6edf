#pragma once

#include <functional>
#include <memory>

#include "game/persistence/chest_opening.h"

namespace game {

class Achievement;
class IPrizeable;

/// The player's reward moments, each one commit: a purchase, a chest opening, the daily prize,
/// an achievement claim and the level-up prize change several records, and every record they
/// touch is written once, when the moment is over, instead of once per change.
class RewardCommit {
public:
    /// What the level-up room pays.
    struct LevelUpPay {
        int level = 1;
        int coins = 0;
        int gems = 0;
    };
    enum class Payment { Coins, Gems };

    /// Opens the ready first chest and credits its loot (none when no chest was ready).
    static ChestOpening::Result OpenChest();
    /// Collects the daily prize when it is due; none when nothing was due.
    static std::shared_ptr<IPrizeable> CollectDailyPrize();
    /// Pays a reached, unclaimed achievement; false (nothing changed) for any other.
    static bool ClaimAchievement(Achievement& achievement);
    /// One of the five coin amounts, and a gem for every three levels.
    static LevelUpPay PayLevelUp();
    /// Takes the price and hands over the product together; false, with nothing changed, when
    /// the price cannot be paid.
    static bool Buy(Payment payment, int price, const std::function<void()>& giveProduct);
    /// Hands over a product already paid for (an advertisement watched to the end).
    static void Give(const std::function<void()>& giveProduct);

private:
    /// Runs a change with every saved record's writes held, then writes each changed record once.
    static void InOneCommit(const std::function<void()>& change);
};

}  // namespace game
