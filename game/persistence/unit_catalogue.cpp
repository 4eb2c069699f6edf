/*
 * Turns a folder tree of JSON files into unit objects. Paths are gathered and sorted first, then
 * each file is read, parsed, matched to a unit class by its "$type" and filled through that
 * class's field descriptions. A file that fails one of these steps is logged and dropped, and the
 * rest still load.
 */
#include "game/persistence/unit_catalogue.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/reflect/reflect.h"
#include "game/persistence/save_manager.h"
#include "game/units/ship.h"
#include "game/units/soldier.h"
#include "game/units/tank.h"
#include "game/units/unit_enum_names.h"

namespace game {

#ifdef SKIRMISH_ASSETS_DIR
std::string UnitCatalogue::AssetsFolder = SKIRMISH_ASSETS_DIR;
#else
std::string UnitCatalogue::AssetsFolder = "assets";
#endif

// Matching is exact and case-sensitive; a new unit class needs a line here before its definitions
// can load.
std::shared_ptr<Unit> UnitCatalogue::MakeKind(const std::string& typeName) {
    if (typeName == "Tank") return std::make_shared<Tank>();
    if (typeName == "Ship") return std::make_shared<Ship>();
    if (typeName == "Soldier") return std::make_shared<Soldier>();
    return nullptr;
}

std::vector<std::shared_ptr<Unit>> UnitCatalogue::LoadAll() {
    return LoadFolder(AssetsFolder + "/" + SaveManager::UnitLocalResourcesPath);
}

std::vector<std::shared_ptr<Unit>> UnitCatalogue::LoadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::shared_ptr<Unit>> units;
    // The error-code overloads report file system trouble here instead of throwing; an error
    // during the walk ends it, and the files found so far are still used.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        engine::Debug::LogError("No unit definitions: folder " + folder + " is missing");
        return units;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path().string());
    // Directory iteration has no specified order, so sorting keeps the collection order the same
    // on each run.
    std::sort(files.begin(), files.end());

    for (const std::string& file : files) {
        engine::FileReadResult read = engine::Files::ReadAll(file);
        // With exceptions turned off, bad JSON gives a discarded value and an unreadable file
        // gives null; neither is an object, so one check catches both.
        engine::Json json = read.Ok() ? engine::Json::parse(read.text, nullptr, false) : engine::Json();
        if (!json.is_object()) {
            engine::Debug::LogError("Unit definition " + file + " is not a JSON object");
            continue;
        }
        std::string type = json.value("$type", std::string());
        std::shared_ptr<Unit> unit = MakeKind(type);
        if (!unit) {
            engine::Debug::LogError("Unit definition " + file + " has no unit $type ('" + type + "')");
            continue;
        }
        // The type name has served its purpose in choosing the class and is not one of the fields
        // to read.
        json.erase("$type");
        engine::ReadContext ctx;
        ctx.file = file;
        engine::ReadFields(unit->Fields(), unit.get(), json, ctx);
        // A field error drops the whole unit, so no half-filled definition enters the collection.
        if (!ctx.Ok()) {
            engine::Debug::LogError(ctx.FirstError());
            continue;
        }
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace game
