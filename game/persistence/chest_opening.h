#pragma once

#include <functional>
#include <memory>

#include "game/persistence/chest_loot_setup.h"

namespace game {

class Chest;

/// Opening the ready first chest, as the chest-opening room does it: out of the queue, its loot
/// drawn and credited, the chest-opened event raised, and four times in five an interstitial.
class ChestOpening {
public:
    struct Result {
        /// The opened chest (a copy of its definition); none when no chest was ready.
        std::shared_ptr<Chest> chest;
        ChestLootSetup::Loot loot;
        /// The opening reached the save files (inside an outer SaveBatch: true, the outer one says).
        bool landed = false;
    };

    /// None, with nothing changed, unless the holder exists and the first chest is ready.
    static Result OpenReadyChest();
    /// Credits one prize: a card to the collection's definition of the same name, anything else
    /// through its own CountAsPrize.
    static void Credit(const std::shared_ptr<IPrizeable>& prize);

    /// Shows an interstitial advertisement; the advertising manager fills it while it lives.
    static std::function<void()> ShowInterstitial;
};

}  // namespace game
