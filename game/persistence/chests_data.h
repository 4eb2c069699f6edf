#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "game/persistence/chest.h"

namespace game {

/// The chest queue and the first chest's timer (saved record). Only the first chest counts down;
/// the ones behind it start their full time when they come first. An entry whose definition is
/// missing keeps its place and its slot untouched, and the queue goes on past it, so it is there
/// again when its definition is.
class ChestsData {
public:
    using Catalogue = std::vector<std::shared_ptr<Chest>>;
    /// The most slots a queue may have; more is a damaged file.
    static constexpr int kMaxSlots = 100;

    /// False when every slot is taken; the first chest in an empty queue starts its timer.
    bool AddChest(const Chest& chest);
    /// One second off a running timer; false when nothing ran.
    bool Tick();
    /// The ready first chest (a copy of its definition), taken out of the queue; the next one's
    /// timer starts. None while the timer runs or when no queued chest has a definition.
    std::shared_ptr<Chest> OpenChestAndStartOpeningNext();
    /// A copy of the first chest with a definition; none when there is none.
    std::shared_ptr<Chest> GetLastChest() const;
    std::shared_ptr<Chest> FindChestByID(int id) const;
    /// The definitions of the queued chests in order (unknown IDs are passed over).
    Catalogue GetChests() const;

    int GetTimeLeft() const { return timeLeft; }
    void SetTimeLeft(int seconds) { timeLeft = seconds; }
    int GetChestsCount() const { return int(AllChests.size()); }
    int GetSlots() const { return Slots; }
    const std::vector<ChestSaveable>& Queue() const { return AllChests; }

    /// Seconds since 1970-01-01 UTC of the last save.
    int lastSaved = 0;

    /// The definitions the queue's IDs refer to (not saved; the synchronizer sets them).
    void SetCatalogue(const Catalogue* definitions) { catalogue = definitions; }

    static void Describe(engine::TypeDescriptor<ChestsData>& d);

private:
    /// Index of the first entry from `from` on whose definition is known; -1 when none is.
    int FirstKnown(size_t from = 0) const;

    std::vector<ChestSaveable> AllChests;
    int Slots = 3;
    int timeLeft = 0;
    std::string chestPath = "Chests";
    const Catalogue* catalogue = nullptr;
};

}  // namespace game
