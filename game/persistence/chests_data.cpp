#include "game/persistence/chests_data.h"

#include "engine/reflect/reflect.h"

namespace game {

void ChestsData::Describe(engine::TypeDescriptor<ChestsData>& d) {
    d.Field("AllChests", &ChestsData::AllChests);
    d.Field("Slots", &ChestsData::Slots).AtLeast(1).AtMost(kMaxSlots);
    d.Field("timeLeft", &ChestsData::timeLeft).AtLeast(0);
    d.Field("lastSaved", &ChestsData::lastSaved);
}

bool ChestsData::AddChest(const Chest& chest) {
    if (int(AllChests.size()) >= Slots) return false;
    AllChests.push_back(chest.saveable);
    if (AllChests.size() == 1) timeLeft = chest.timeToOpen;
    return true;
}

bool ChestsData::Tick() {
    if (timeLeft <= 0 || AllChests.empty()) return false;
    --timeLeft;
    return true;
}

std::shared_ptr<Chest> ChestsData::OpenChestAndStartOpeningNext() {
    if (timeLeft > 0 || AllChests.empty()) return nullptr;
    std::shared_ptr<Chest> definition = FindChestByID(AllChests.front().ID);
    AllChests.erase(AllChests.begin());
    if (!AllChests.empty()) {
        std::shared_ptr<Chest> next = FindChestByID(AllChests.front().ID);
        timeLeft = next ? next->timeToOpen : 0;
    }
    return definition ? std::make_shared<Chest>(*definition) : nullptr;
}

std::shared_ptr<Chest> ChestsData::GetLastChest() const {
    if (AllChests.empty()) return nullptr;
    std::shared_ptr<Chest> definition = FindChestByID(AllChests.front().ID);
    return definition ? std::make_shared<Chest>(*definition) : nullptr;
}

std::shared_ptr<Chest> ChestsData::FindChestByID(int id) const {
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
