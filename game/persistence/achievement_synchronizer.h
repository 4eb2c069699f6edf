#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/achievement_saveable.h"

namespace game {

class Achievement;

/// Keeps the achievements: the authored definitions with their progress, saved as one container
/// of progress records matched to the definitions by ID.
class AchievementSynchronizer : public AbstractDataSynchronizer {
public:
    using Definitions = std::vector<std::shared_ptr<Achievement>>;

    /// Every definition of the catalogue folder "Achievements", in path order.
    Definitions achievementsArr;
    AchievementContainer achievementContainer;

    /// Where the definitions come from; the authored folder unless a test replaces it.
    static std::function<Definitions()> Catalogue;

    std::string path() const override;
    /// Loads the definitions with no progress; writes a fresh container when there is no file.
    void Init() override;
    /// Reads the container and gives each definition its saved progress by ID.
    void Reload() override;
    bool SaveData() override;
    const char* Name() const override { return "AchievementSynchronizer"; }

    /// Rebuilds the container from the definitions and saves it: new definitions join, and the
    /// entries of definitions that are missing stay untouched after them.
    void SaveProgress();
    AchievementContainer SetupContainer() const;
    std::vector<AchievementSaveable> GetAchievementsData() const;
    static const AchievementSaveable* getDataByID(const std::string& id,
                                                  const AchievementContainer& container);
    const Definitions& GetAchievementResources() const { return achievementsArr; }
    int GetAchievementsCount() const { return int(achievementsArr.size()); }
    int GetAchievementsCompletedCount() const;
    /// The definition with that ID, or none.
    std::shared_ptr<Achievement> Find(const std::string& id) const;
};

}  // namespace game
