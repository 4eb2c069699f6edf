/*
 * Holds the rules of the chest queue and its single timer. FirstKnown decides which entry counts
 * as first, and adding, opening and peeking all go through it, so entries without a definition
 * take up slots but never block the queue.
 */
#include "game/persistence/chests_data.h"

#include "engine/reflect/reflect.h"

namespace game {

void ChestsData::Describe(engine::TypeDescriptor<ChestsData>& d) {
    d.Field("AllChests", &ChestsData::AllChests);
    d.Field("Slots", &ChestsData::Slots).AtLeast(1).AtMost(kMaxSlots);
    d.Field("timeLeft", &ChestsData::timeLeft).AtLeast(0);
    d.Field("lastSaved", &ChestsData::lastSaved);
}

int ChestsData::FirstKnown(size_t from) const {
    for (size_t i = from; i < AllChests.size(); ++i)
        if (FindChestByID(AllChests[i].ID)) return int(i);
    return -1;
}

bool ChestsData::AddChest(const Chest& chest) {
    if (int(AllChests.size()) >= Slots) return false;
    // Asked before the push, or the new chest would find itself. With one unknown entry queued, a
    // 60-second chest still counts as first and sets timeLeft to 60.
    const bool first = FirstKnown() < 0;
    AllChests.push_back(chest.saveable);
    if (first) timeLeft = chest.timeToOpen;
    return true;
}

bool ChestsData::Tick() {
    if (timeLeft <= 0 || AllChests.empty()) return false;
    --timeLeft;
    return true;
}

std::shared_ptr<Chest> ChestsData::OpenChestAndStartOpeningNext() {
    const int at = FirstKnown();
    if (timeLeft > 0 || at < 0) return nullptr;
    std::shared_ptr<Chest> definition = FindChestByID(AllChests[size_t(at)].ID);
    AllChests.erase(AllChests.begin() + at);
    // Erasing moves the next entry to index `at`, and those before it are unknown. With IDs 9
    // (unknown), 1, 2, `at` is 1; after the erase, 2 sits at index 1.
    const int next = FirstKnown(size_t(at));
    timeLeft = next >= 0 ? FindChestByID(AllChests[size_t(next)].ID)->timeToOpen : 0;
    return std::make_shared<Chest>(*definition);
}

std::shared_ptr<Chest> ChestsData::GetLastChest() const {
    const int at = FirstKnown();
    return at < 0 ? nullptr : std::make_shared<Chest>(*FindChestByID(AllChests[size_t(at)].ID));
}

std::shared_ptr<Chest> ChestsData::FindChestByID(int id) const {
    // Without a catalogue every ID is unknown; of duplicates, the first wins.
    if (!catalogue) return nullptr;
    for (const auto& chest : *catalogue)
        if (chest && chest->saveable.ID == id) return chest;
    return nullptr;
}

ChestsData::Catalogue ChestsData::GetChests() const {
    Catalogue out;
    for (const ChestSaveable& entry : AllChests)
        if (auto chest = FindChestByID(entry.ID)) out.push_back(chest);
    return out;
}

}  // namespace game
