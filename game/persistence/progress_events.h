#pragma once

#include <functional>

namespace game {

/// Where the progress record announces coins, gems and experience, and the collection and the
/// chest queue announce a card upgrade and an opened chest. The achievement system sets
/// these when it comes alive and clears them when it goes; while unset nothing is announced.
struct ProgressEvents {
    static std::function<void(int)> OnCoinsCollected;
    static std::function<void(int)> OnCoinsSpent;
    static std::function<void(int)> OnGemsCollected;
    static std::function<void(int)> OnGemsSpent;
    static std::function<void(int)> OnExpCollected;
    static std::function<void()> OnCardUpgraded;
    static std::function<void()> OnChestOpened;

    static void Clear();
};

}  // namespace game
