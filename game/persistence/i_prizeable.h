#pragma once

namespace game {

/// Anything a chest, the daily prize, an achievement or the shop can award: a unit card, a chest,
/// coins or gems.
class IPrizeable {
public:
    virtual ~IPrizeable() = default;
    /// Credits the prize to the player and saves.
    virtual void CountAsPrize() = 0;
};

}  // namespace game
