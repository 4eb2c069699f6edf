#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/event.h"
#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/chests_data.h"

namespace game {

/// Keeps the chest queue: the catalogue of chest definitions, the saved queue and its timer,
/// which the global clock ticks once a second and which catches up on the real time that passed
/// while the game was closed.
class ChestsSynchronizer : public AbstractDataSynchronizer {
public:
    /// Every chest definition of the catalogue folder "Chests", in path order.
    ChestsData::Catalogue ChestResources;
    ChestsData data;
    /// Raised by every Reload before OnDataChanged (the first chest slot listens).
    engine::Event<> OnDataReloaded;

    /// Where the definitions come from; the authored folder unless a test replaces it.
    static std::function<ChestsData::Catalogue()> Catalogue;

    std::string path() const override;
    /// Loads the catalogue, then the queue (or saves a default one).
    void Init() override;
    /// Reads the queue, catches the timer up on the time since the last save, announces.
    void Reload() override;
    /// Stamps the save time (the latest time seen, which a clock set back does not move), writes,
    /// announces.
    bool SaveData() override;
    const char* Name() const override { return "ChestsSynchronizer"; }

    /// Queues a chest and saves; false, with nothing written, when every slot is taken.
    bool AddChest(const Chest& chest);
    bool HasSpaceForChest() const { return data.GetChestsCount() < data.GetSlots(); }
    /// Takes the ready first chest out of the queue and saves (also when nothing came out).
    std::shared_ptr<Chest> OpenChestAndStartOpeningNext();
    std::shared_ptr<Chest> GetLastChest() const { return data.GetLastChest(); }
    int GetTimeLeft() const { return data.GetTimeLeft(); }
    ChestsData& GetData() { return data; }
    const ChestsData::Catalogue& GetAllChests() const { return ChestResources; }
    /// The first chest is ready at once (a watched advertisement); saves.
    void DropTimeLeft();
    /// One second of the running timer, saved; called by the global clock.
    virtual void Tick();
    /// Offline catch-up: the first chest's timer loses the time since the last save, read by
    /// ClockRule (a clock set back is waited out; one more than a week back restarts the first
    /// chest's time); a save time that cannot be real counts as no time passed. Saves when the
    /// timer or the save time moved.
    virtual void InitTimeDiff();

    /// The first definition of a type in the catalogue, or none.
    std::shared_ptr<Chest> FindChestOfType(ChestType type) const;

private:
    void AttachCatalogue() { data.SetCatalogue(&ChestResources); }
};

}  // namespace game
