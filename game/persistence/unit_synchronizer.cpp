/*
 * Joins the authored unit definitions with the player's saved progress. Init makes the folder,
 * fetches the definitions, clears them and calls Reload, which then handles each unit's file by
 * itself, so trouble with one file does not stop the others. The definitions are shared pointers,
 * so lists handed out elsewhere refer to the same units that are restored and saved here.
 */
#include "game/persistence/unit_synchronizer.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/synchronizer_registry.h"
#include "game/units/unit.h"

namespace game {

REGISTER_SYNCHRONIZER(UnitSynchronizer, SyncOrder::Units);

std::function<std::vector<std::shared_ptr<Unit>>()> UnitSynchronizer::Catalogue;

std::vector<std::string> UnitSynchronizer::DuplicateFileNames(
    const std::vector<std::shared_ptr<Unit>>& units) {
    std::vector<std::string> lines;
    std::map<std::string, const Unit*> first;
    for (const auto& unit : units) {
        // A failed emplace leaves the earlier entry in place, so with three units of one name the
        // second and third are both reported against the first.
        auto [at, fresh] = first.emplace(unit->FileName, unit.get());
        if (!fresh)
            lines.push_back(unit->SourceFile() + ": field 'FileName': '" + unit->FileName +
                            "' is already the FileName of " + at->second->SourceFile() +
                            "; each unit needs its own save file");
    }
    return lines;
}

std::vector<std::shared_ptr<Unit>> UnitSynchronizer::LoadCatalogue(const std::string& folder) {
    std::vector<std::shared_ptr<Unit>> all, units;
    for (auto& asset : engine::Resources::LoadFolder(folder, true, engine::Resources::Query<Unit>()))
        if (auto unit = std::dynamic_pointer_cast<Unit>(asset)) all.push_back(std::move(unit));
    // The check runs on the full list, before the later duplicates are left out below.
    for (const std::string& line : DuplicateFileNames(all)) engine::Resources::ReportError(folder, line);
    std::set<std::string> names;
    for (auto& unit : all)
        if (names.insert(unit->FileName).second) units.push_back(unit);
    return units;
}

std::string UnitSynchronizer::path() const { return SaveManager::UnitPath(); }

void UnitSynchronizer::Init() {
    std::string folder = path(), error;
    if (!engine::Files::DirectoryExists(folder) && !engine::Files::CreateDirectory(folder, &error))
        engine::Debug::LogError("Cannot create the unit folder " + folder + ": " + error);
    // A list from a replaced Catalogue is taken as it comes, without the duplicate check of
    // LoadCatalogue.
    AllUnitsArr = Catalogue ? Catalogue() : LoadCatalogue(SaveManager::UnitLocalResourcesPath);
    // Authored files may carry progress values; clearing them makes the save file the only source
    // of progress.
    for (auto& unit : AllUnitsArr) unit->Clear();
    Reload();
}

void UnitSynchronizer::Reload() {
    for (auto& unit : AllUnitsArr) {
        const std::string file = SaveManager::GetUnitPath(*unit);
        LoadResult saved = SaveManager::Load(file);
        // No file yet is the normal state of a new player or a newly added unit, so it is logged
        // plainly and not as an error.
        if (saved.NotFound()) {
            engine::Debug::Log("No unit (" + unit->DisplayName +
                               ") at SavePath, unit saved with default params");
            unit->Save();
            unit->RecountStats();
            continue;
        }
        if (!saved.Ok()) {
            // Not damaged, only out of reach: the player's file stays, the unit runs on cleared
            // progress and is not saved over it.
            SaveManager::LeaveAlone(file, saved.error);
            // Reload can run on units already in play, so old progress is cleared here too.
            unit->Clear();
            continue;
        }
        std::string reason;
        std::vector<std::string> problems;
        if (!unit->LoadFromJson(saved.text, &reason, &problems, file)) {
            // The damaged file has to be moved before Save writes a new one for this unit.
            SaveManager::SetAside(file, reason);
            unit->Clear();
            unit->Save();
            continue;
        }
        // Loading succeeded but some fields needed repair: a copy is kept with the list of
        // problems, then the repaired state is written.
        if (!problems.empty()) {
            SaveManager::KeepAsideRepaired(file, problems);
            unit->Save();
        }
    }
    AbstractDataSynchronizer::Reload();
}

bool UnitSynchronizer::SaveData() {
    bool saved = true;
    // Save stands on the left of the && so that it still runs after an earlier unit has failed;
    // swapped, the first failure would skip the remaining units.
    for (auto& unit : AllUnitsArr) saved = unit->Save() && saved;
    // Listeners are told even when a write failed, since the units in memory are what they show.
    OnDataChanged.Invoke();
    return saved;
}

std::shared_ptr<Unit> UnitSynchronizer::GetUnit(const std::string& filename) const {
    for (auto& unit : AllUnitsArr)
        if (unit->FileName == filename) return unit;
    return nullptr;
}

}  // namespace game
