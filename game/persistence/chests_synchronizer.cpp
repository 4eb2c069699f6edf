/*
 * Loads the chest definitions, ties the saved queue to them and writes the queue back after
 * changes. Init fills ChestResources first, then either reloads the file or saves a default queue.
 * The queue finds definitions through a pointer to ChestResources, so AttachCatalogue follows
 * whenever the record is replaced or read. Changes are made in `data` first and then pass through
 * SaveData, which stamps the time that InitTimeDiff later measures from.
 */
#include "game/persistence/chests_synchronizer.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "game/persistence/clock_rule.h"
#include "game/persistence/record_file.h"
#include "game/persistence/synchronizer_registry.h"
#include "game/persistence/u_date_time.h"

namespace game {

REGISTER_SYNCHRONIZER(ChestsSynchronizer, SyncOrder::Chests);

std::function<ChestsData::Catalogue()> ChestsSynchronizer::Catalogue;

namespace {
ChestsData::Catalogue LoadChestFolder() {
    ChestsData::Catalogue chests;
    for (auto& asset : engine::Resources::LoadFolder("Chests", true, engine::Resources::Query<Chest>()))
        if (auto chest = std::dynamic_pointer_cast<Chest>(asset)) chests.push_back(std::move(chest));
    return chests;
}
}  // namespace

std::string ChestsSynchronizer::path() const { return SaveManager::ChestDataPath(); }

void ChestsSynchronizer::Init() {
    ChestResources = Catalogue ? Catalogue() : LoadChestFolder();
    std::set<int> ids;
    for (const auto& chest : ChestResources)
        if (!ids.insert(chest->saveable.ID).second)
            engine::Debug::LogError(engine::Debug::Format("Chest ", chest->GetPath(), " repeats the ID ",
                                                          chest->saveable.ID,
                                                          "; the queue finds the first one"));
    if (SaveManager::Exists(path())) {
        Reload();
        return;
    }
    // A fresh record has no catalogue pointer, so it is attached before anything looks up a chest.
    data = ChestsData{};
    AttachCatalogue();
    SaveData();
}

void ChestsSynchronizer::Reload() {
    ReloadRecordFile(path(), data);
    // Must come before InitTimeDiff, which needs the first chest's definition to cap or restart
    // the timer. Listeners are told last, so they see the corrected time.
    AttachCatalogue();
    InitTimeDiff();
    OnDataReloaded.Invoke();
    AbstractDataSynchronizer::Reload();
}

bool ChestsSynchronizer::SaveData() {
    // When the save is held, the stamp, the write and OnDataChanged are all skipped, so true here
    // does not mean the file is written.
    if (HoldSave()) return true;
    data.lastSaved = UDateTime::ClampToInt(ClockRule::Latest(data.lastSaved, UDateTime::Now()));
    bool saved = SaveRecordFile(data, path());
    // Raised after a failed write too, since the data in memory has changed either way.
    OnDataChanged.Invoke();
    return saved;
}

void ChestsSynchronizer::InitTimeDiff() {
    const int64_t now = UDateTime::Now();
    // Both old values are taken before any repair below, so replacing a negative save time also
    // counts as a change and leads to a save.
    const int before = data.GetTimeLeft();
    const int savedAt = data.lastSaved;
    if (data.lastSaved < 0) {
        engine::Debug::LogWarning(engine::Debug::Format("ChestsSynchronizer: the saved time ", data.lastSaved,
                                                        " is not a real time; counted as no time passed"));
        data.lastSaved = int(now);
    }
    std::shared_ptr<Chest> first = data.GetLastChest();
    // With 600 seconds left and 250 elapsed, 350 remain. The 64-bit type keeps a long absence from
    // overflowing; a result below zero is raised to 0 further down, which means ready.
    int64_t left = int64_t(data.GetTimeLeft()) - ClockRule::Elapsed(data.lastSaved, now);
    if (data.GetChestsCount() == 0) {
        left = 0;
    } else if (ClockRule::IsFarCorrection(data.lastSaved, now)) {
        engine::Debug::LogWarning(
            engine::Debug::Format("ChestsSynchronizer: the saved time ", data.lastSaved,
                                  " is more than a week ahead of the clock (", now,
                                  "); taken as a corrected clock, the first chest starts its time again"));
        // Without a known definition there is no full time to restart from, so the computed rest
        // stands.
        left = first ? first->timeToOpen : left;
    }
    // The timer never holds more than the chest's full time, nor less than nothing.
    if (first && left > first->timeToOpen) left = first->timeToOpen;
    data.SetTimeLeft(int(std::max<int64_t>(left, 0)));
    data.lastSaved = UDateTime::ClampToInt(ClockRule::Latest(data.lastSaved, now));
    // The save time matters only beside a running timer; when the timer did not move, the file
    // already says the same, and a start that only reads writes nothing.
    if (data.GetTimeLeft() != before || data.lastSaved != savedAt) SaveData();
}

bool ChestsSynchronizer::AddChest(const Chest& chest) {
    if (!data.AddChest(chest)) return false;
    // A failed write keeps the chest in memory, and the next change writes it again; the slots
    // are told either way (a read-back inside a change of several records would find the old file).
    SaveData();
    OnDataReloaded.Invoke();
    return true;
}

std::shared_ptr<Chest> ChestsSynchronizer::OpenChestAndStartOpeningNext() {
    std::shared_ptr<Chest> chest = data.OpenChestAndStartOpeningNext();
    engine::Debug::Log(chest ? "Opened chest " + chest->GetName() : std::string("No chest was opened"));
    SaveData();
    return chest;
}

void ChestsSynchronizer::DropTimeLeft() {
    // Only the timer changes; the chest stays queued until OpenChestAndStartOpeningNext takes it.
    data.SetTimeLeft(0);
    SaveData();
}

void ChestsSynchronizer::Tick() {
    // A running timer asks for a save every tick, while a finished timer or an empty queue asks
    // for none.
    if (data.Tick()) SaveData();
}

std::shared_ptr<Chest> ChestsSynchronizer::FindChestOfType(ChestType type) const {
    for (const auto& chest : ChestResources)
        if (chest->chestType == type) return chest;
    return nullptr;
}

}  // namespace game
