#pragma once

namespace game {

class ShopDataSynchronizer;
class Unit;

/// The card upgrade as the collection screens perform it: the coins are paid from the progress
/// record, the cards spent and the card raised, and both records written as one commit. The
/// units know nothing of coins; the payment is handed to them from here.
struct CardUpgrade {
    /// True when the card went up a level; false, with nothing changed in memory or on disk,
    /// when cards or coins are short. Announces the upgrade to the achievements on success.
    static bool Commit(Unit& unit, ShopDataSynchronizer& shop);
    /// The same through the live synchronizer holder; false without one.
    static bool Commit(Unit& unit);
};

}  // namespace game
