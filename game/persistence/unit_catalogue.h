#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class Unit;

/// Reads the authored unit definitions ("$type" Tank, Ship or Soldier) of a folder and its
/// subfolders, in path order. A file that is not a definition is logged and skipped.
class UnitCatalogue {
public:
    /// The authored data folder; the command line may change it.
    static std::string AssetsFolder;

    /// Every definition under the catalogue folder of the assets.
    static std::vector<std::shared_ptr<Unit>> LoadAll();
    static std::vector<std::shared_ptr<Unit>> LoadFolder(const std::string& folder);
    /// A fresh record of the kind with this type name, or nullptr.
    static std::shared_ptr<Unit> MakeKind(const std::string& typeName);
};

}  // namespace game
