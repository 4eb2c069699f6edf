#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/abstract_data_synchronizer.h"

namespace game {

class Unit;

/// Keeps the unit collection: every definition of the catalogue with the player's progress,
/// restored from one save file per unit.
class UnitSynchronizer : public AbstractDataSynchronizer {
public:
    /// Every definition, all kinds together, in catalogue order: the collection order.
    std::vector<std::shared_ptr<Unit>> AllUnitsArr;

    /// Where the definitions come from; the authored catalogue unless a test or tool replaces it.
    static std::function<std::vector<std::shared_ptr<Unit>>()> Catalogue;
    /// Every unit definition (Tank, Ship, Soldier) in a resource folder and its subfolders, in path
    /// order; the catalogue is the folder UnitLocalResourcesPath.
    /// Two definitions with one FileName would share a save file: the later one is reported and
    /// left out.
    static std::vector<std::shared_ptr<Unit>> LoadCatalogue(const std::string& folder);
    /// One line per definition whose FileName an earlier one already has, naming both files.
    static std::vector<std::string> DuplicateFileNames(const std::vector<std::shared_ptr<Unit>>& units);

    /// The unit folder.
    std::string path() const override;
    /// Creates the folder, loads the definitions, clears their progress and reloads it.
    void Init() override;
    /// Restores each definition from its file, field by field; a missing one is written with
    /// cleared progress, a damaged one is moved aside first, one that cannot be opened is left
    /// alone and not written this run.
    void Reload() override;
    /// Saves every definition; false when any write failed.
    bool SaveData() override;
    const char* Name() const override { return "UnitSynchronizer"; }

    /// The first definition whose FileName is exactly filename, or nullptr.
    std::shared_ptr<Unit> GetUnit(const std::string& filename) const;
    const std::vector<std::shared_ptr<Unit>>& GetAllUnits() const { return AllUnitsArr; }
};

}  // namespace game
