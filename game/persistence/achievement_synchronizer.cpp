/*
 * Keeps achievement progress in two places and moves it between them: the saveable inside each
 * loaded definition, which listeners change, and the container, which mirrors the file. Init loads
 * the definitions, Reload reads the file and hands each definition its entry, and SaveProgress
 * gathers the definitions back into the container and saves it. Entries are matched by ID.
 */
#include "game/persistence/achievement_synchronizer.h"

#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "game/persistence/achievement.h"
#include "game/persistence/record_file.h"
#include "game/persistence/synchronizer_registry.h"

namespace game {

REGISTER_SYNCHRONIZER(AchievementSynchronizer, SyncOrder::Achievements);

std::function<AchievementSynchronizer::Definitions()> AchievementSynchronizer::Catalogue;

namespace {
AchievementSynchronizer::Definitions LoadAchievementFolder() {
    AchievementSynchronizer::Definitions all;
    for (auto& asset :
         engine::Resources::LoadFolder("Achievements", true, engine::Resources::Query<Achievement>()))
        if (auto a = std::dynamic_pointer_cast<Achievement>(asset)) all.push_back(std::move(a));
    return all;
}
}  // namespace

std::string AchievementSynchronizer::path() const { return SaveManager::AchievementDataPath(); }

void AchievementSynchronizer::Init() {
    // Catalogue, when set, supplies the definitions instead of the asset folder.
    achievementsArr = Catalogue ? Catalogue() : LoadAchievementFolder();
    for (auto& a : achievementsArr) a->saveable.Clear();
    // An existing file is not read here; its progress reaches the definitions through Reload.
    if (SaveManager::Exists(path())) return;
    achievementContainer = SetupContainer();
    SaveRecordFile(achievementContainer, path());
}

void AchievementSynchronizer::Reload() {
    ReloadRecordFile(path(), achievementContainer);
    for (auto& a : achievementsArr) {
        const std::string id = a->saveable.ID;
        // A definition without a saved entry keeps the progress it has.
        a->UpdateData(getDataByID(id, achievementContainer));
        // The definition's name stays its ID, whatever an edited entry says.
        a->saveable.ID = id;
    }
    AbstractDataSynchronizer::Reload();
}

// Writes the container as it stands; SaveProgress is the one that gathers from the definitions
// first. A held save returns true before anything is written, and listeners are told even if the
// write failed.
bool AchievementSynchronizer::SaveData() {
    if (HoldSave()) return true;
    bool saved = SaveRecordFile(achievementContainer, path());
    OnDataChanged.Invoke();
    return saved;
}

void AchievementSynchronizer::SaveProgress() {
    achievementContainer = SetupContainer();
    SaveData();
}

AchievementContainer AchievementSynchronizer::SetupContainer() const {
    // The old container must still be intact here, since leftover entries are read from it below;
    // callers assign the result only afterwards.
    AchievementContainer container{GetAchievementsData()};
    // Progress of a definition this copy of the game does not have stays as it was saved, so it
    // is there again when the definition is.
    for (const AchievementSaveable& entry : achievementContainer.data)
        if (!Find(entry.ID)) container.data.push_back(entry);
    return container;
}

std::vector<AchievementSaveable> AchievementSynchronizer::GetAchievementsData() const {
    std::vector<AchievementSaveable> out;
    out.reserve(achievementsArr.size());
    for (const auto& a : achievementsArr) out.push_back(a->saveable);
    return out;
}

// Returns a pointer into the container, valid only until its data changes; the first of duplicate
// IDs wins.
const AchievementSaveable* AchievementSynchronizer::getDataByID(const std::string& id,
                                                                const AchievementContainer& container) {
    for (const auto& entry : container.data)
        if (entry.ID == id) return &entry;
    return nullptr;
}

int AchievementSynchronizer::GetAchievementsCompletedCount() const {
    int n = 0;
    // Counts container entries, so claimed ones without a definition count too.
    for (const auto& entry : achievementContainer.data)
        if (entry.IsCompleted) ++n;
    return n;
}

std::shared_ptr<Achievement> AchievementSynchronizer::Find(const std::string& id) const {
    for (const auto& a : achievementsArr)
        if (a->saveable.ID == id) return a;
    return nullptr;
}

}  // namespace game
