/*
 * Walks the content of one unit kind and reports what is broken in it, with or without a printed
 * listing. ListContent does the work for both public functions: it finds the catalogue entry, then
 * checks the units, the FileNames of the whole catalogue, the saved progress if asked, and the
 * maps. Problems go to err and set one flag without stopping the walk, so a single run shows them
 * together. The load error list in Resources is shared state, cleared before each loading stage so
 * that a stage reports its own failures.
 */
#include "game/battle/content_list.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/game_object.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/catalogue_entry.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/unit_synchronizer.h"
#include "game/units/cannon.h"
#include "game/units/ship.h"
#include "game/units/unit.h"
#include "game/units/upgradable_value.h"

namespace game {
namespace {

const char* RarityName(CardType type) {
    switch (type) {
        case CardType::Common:
            return "Common";
        case CardType::Rare:
            return "Rare";
        case CardType::Epic:
            return "Epic";
        case CardType::Legendary:
            return "Legendary";
    }
    return "?";
}

// Singular and plural names are accepted, in lower case only. A kind whose game is not a
// CatalogueEntry also gives null, and the caller then treats it as unknown.
std::shared_ptr<CatalogueEntry> EntryForKind(const std::string& kind) {
    GameType type;
    if (kind == "tanks" || kind == "tank")
        type = GameType::Tanks;
    else if (kind == "ships" || kind == "ship")
        type = GameType::Ships;
    else if (kind == "soldiers" || kind == "soldier")
        type = GameType::Soldiers;
    else
        return nullptr;
    return std::dynamic_pointer_cast<CatalogueEntry>(AbstractMinigame::GetGameByType(type));
}

// Reports every load failure recorded since the last clear; true when there was one.
bool ReportErrors(std::ostream& err) {
    // The list is left as it is, so the caller must clear it before the next stage or the same
    // lines would be printed again.
    const auto& errors = engine::Resources::Errors();
    for (const engine::LoadError& e : errors) err << e.text << "\n";
    return !errors.empty();
}

// Saved unit progress (only the file names are looked at) whose definition is gone: the game
// keeps it untouched, and the list says which definition is missing.
bool ReportUnitsWithoutDefinition(const std::vector<std::shared_ptr<Unit>>& all, std::ostream& err) {
    const std::string folder = engine::Files::PersistentDataPathAsIs() + "/Units";
    std::error_code ec;
    std::vector<std::string> missing;
    // A missing or unreadable folder sets ec, so the loop does not run and no unit is reported; an
    // error while advancing ends the walk as well.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(SaveManager::SaveFormat)) continue;
        const std::string fileName = name.substr(0, name.size() - SaveManager::SaveFormat.size());
        bool known = false;
        for (const auto& unit : all) known = known || unit->FileName == fileName;
        if (!known) missing.push_back(fileName);
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(missing.begin(), missing.end());
    for (const std::string& fileName : missing)
        err << SaveManager::UnitLocalResourcesPath << ": missing: no definition has the FileName '"
            << fileName << "' of the saved unit " << folder << "/" << fileName << SaveManager::SaveFormat
            << " (its progress is kept as it is)\n";
    return !missing.empty();
}

// Where a mount's gun points at rest, from its rotation (the gun aims along its x axis).
const char* SideOf(const Cannon& c) {
    // Less than 60 degrees either way from the x axis counts as a side: 0 gives x = 1 and
    // starboard, 180 gives x = -1 and port. The rest splits on y: 90 gives y = 1 and bow, 270
    // gives y = -1 and stern.
    const float r = c.rot * 3.14159265f / 180.0f;
    const float x = std::cos(r), y = std::sin(r);
    if (x > 0.5f) return "starboard";
    if (x < -0.5f) return "port";
    return y > 0.0f ? "bow" : "stern";
}

// A ship's cannon layout: the count per side, then each mount; a mount without its cannon
// template is reported (the ship would sail without that gun).
bool PrintCannons(const Ship& ship, const std::string& unitsFolder, std::ostream& out, std::ostream& err) {
    int starboard = 0, port = 0, bow = 0, stern = 0;
    for (const Cannon& c : ship.cannons) {
        // Held as a std::string, since == on the returned char pointers would compare addresses,
        // not text.
        std::string side = SideOf(c);
        (side == "starboard" ? starboard : side == "port" ? port : side == "bow" ? bow : stern) += 1;
    }
    out << "    cannons " << ship.cannons.size() << ": starboard " << starboard << ", port " << port
        << ", bow " << bow << ", stern " << stern << (ship.sideGunfire ? " (broadside steering)" : "")
        << "\n";
    bool broken = false;
    for (size_t i = 0; i < ship.cannons.size(); ++i) {
        const Cannon& c = ship.cannons[i];
        std::ostringstream at;
        at << std::fixed << std::setprecision(2) << "(" << c.pos.x << ", " << c.pos.y << ")";
        out << "      " << std::left << std::setw(10) << SideOf(c) << std::setw(16) << at.str() << "traverse "
            << c.rotationRange << (c.templateObject ? "" : "  (no cannon template)") << "\n";
        if (!c.templateObject) {
            // The message names the mount by its zero-based index, cannons[0] being the first.
            err << unitsFolder << ship.FileName << ".json: field 'cannons[" << i
                << "].templateObject': missing\n";
            broken = true;
        }
    }
    return broken;
}

int ListContent(const std::string& kind, std::ostream& out, std::ostream& err, bool savedUnits) {
    std::shared_ptr<CatalogueEntry> entry = EntryForKind(kind);
    if (!entry) {
        err << "unknown content kind '" << kind << "' (expected tanks, ships or soldiers)\n";
        return 2;
    }
    const MinigameTable& table = entry->Table();
    bool broken = false;

    engine::Resources::ClearErrors();
    std::vector<std::shared_ptr<Unit>> units = entry->GetAllUnitsData();
    // On a bool, |= still evaluates its right side when broken is already true, so the report is
    // printed; || would skip it.
    broken |= ReportErrors(err);
    out << kind << ": " << units.size() << " unit definitions in " << table.units << "\n";
    const char* valueNames[] = {"HP", "Damage", "Speed", "RotateSpeed", "ReloadSpeed"};
    for (const auto& unit : units) {
        out << "  " << std::left << std::setw(14) << unit->FileName << " " << std::setw(18)
            << ("\"" + unit->DisplayName + "\"") << " " << std::setw(9) << RarityName(unit->cardType)
            << " unlocks at " << std::setw(3) << unit->UnlocksAt;
        auto values = static_cast<const Unit&>(*unit).GetUpgradableValues();
        // Names are matched to values by position, so valueNames must follow the order of
        // GetUpgradableValues and have a name for each value. A null value prints as 0.
        for (size_t i = 0; i < values.size(); ++i)
            out << " " << valueNames[i] << " " << (values[i] ? values[i]->DefaultValue() : 0.0f);
        out << "\n";
        if (auto* ship = dynamic_cast<const Ship*>(unit.get()))
            broken |= PrintCannons(*ship, table.units, out, err);
    }
    if (units.empty()) {
        err << table.units << ": no unit definitions\n";
        broken = true;
    }
    // Every kind's definitions share the unit folder's save files, so FileNames must differ
    // across the whole catalogue. The load's own failures were reported above.
    engine::Resources::ClearErrors();
    auto catalogue = engine::Resources::LoadFolder(SaveManager::UnitLocalResourcesPath, true,
                                                   engine::Resources::Query<Unit>());
    engine::Resources::ClearErrors();
    std::vector<std::shared_ptr<Unit>> all;
    for (auto& asset : catalogue)
        if (auto unit = std::dynamic_pointer_cast<Unit>(asset)) all.push_back(std::move(unit));
    for (const std::string& line : UnitSynchronizer::DuplicateFileNames(all)) {
        err << line << "\n";
        broken = true;
    }
    // The saves are compared with the whole catalogue, not with units, or the saved progress of
    // the other kinds would be reported as missing.
    if (savedUnits) broken |= ReportUnitsWithoutDefinition(all, err);

    engine::Resources::ClearErrors();
    std::vector<std::shared_ptr<engine::Template>> maps = entry->GetAllMaps();
    broken |= ReportErrors(err);
    out << "maps: " << maps.size() << " in " << table.maps << "\n";
    for (const auto& map : maps) {
        // Build each map's tree without a world, so a broken field is found here, not mid-battle.
        engine::TemplateBuilder builder;
        // Both a tree and Ok are needed for a map to count as whole; the tree is freed at the end
        // of each pass.
        std::unique_ptr<engine::GameObject> tree = builder.BuildTemplate(*map);
        out << "  " << map->GetName() << (tree && builder.Ok() ? "" : "  (broken)") << "\n";
        for (const std::string& line : builder.Errors()) err << line << "\n";
        if (!tree || !builder.Ok()) broken = true;
    }
    if (maps.empty()) {
        err << table.maps << ": no maps\n";
        broken = true;
    }
    // Leaves no map load errors behind for the next reader of the shared list.
    engine::Resources::ClearErrors();
    return broken ? 5 : 0;  // 5: broken data, as the program's other runs
}

}  // namespace

int PrintContentList(const std::string& kind, std::ostream& out, std::ostream& err) {
    return ListContent(kind, out, err, true);
}

int CheckContent(const std::string& kind, std::ostream& err) {
    // A stream without a buffer starts in the bad state, so each << to it writes nothing and
    // ListContent needs no separate quiet path.
    std::ostream listing(nullptr);  // only the problems matter here
    return ListContent(kind, listing, err, false);
}

}  // namespace game
