/*
 * Holds the process-wide callback slots, which start empty. Calling an empty std::function throws,
 * so whoever announces something must test the slot first.
 */
#include "game/persistence/progress_events.h"

namespace game {

std::function<void(int)> ProgressEvents::OnCoinsCollected;
std::function<void(int)> ProgressEvents::OnCoinsSpent;
std::function<void(int)> ProgressEvents::OnGemsCollected;
std::function<void(int)> ProgressEvents::OnGemsSpent;
std::function<void(int)> ProgressEvents::OnExpCollected;
std::function<void()> ProgressEvents::OnCardUpgraded;
std::function<void()> ProgressEvents::OnChestOpened;

// Assigning nullptr also destroys the stored callable and whatever it captured, so no slot can
// still reach a listener that has gone.
void ProgressEvents::Clear() {
    OnCoinsCollected = nullptr;
    OnCoinsSpent = nullptr;
    OnGemsCollected = nullptr;
    OnGemsSpent = nullptr;
    OnExpCollected = nullptr;
    OnCardUpgraded = nullptr;
    OnChestOpened = nullptr;
}

}  // namespace game
