/*
 * Checks the authored data and gathers the problems as lines of text. Problems runs the general
 * load check first, then the checks by unit kind, item pool, chest, achievement and single asset,
 * all appending to one list in that order. Passes prints the list and turns it into a yes or no. A
 * failed item is reported and skipped, so one run shows as many problems as it can; a missing root
 * folder is the exception and ends the run at once.
 */
#include "game/battle/authored_data_check.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/catalogue_entry.h"
#include "game/battle/content_list.h"
#include "game/persistence/achievement.h"
#include "game/persistence/achievement_system.h"
#include "game/persistence/chest.h"
#include "game/runtime/chests_container.h"
#include "game/runtime/maps_manager.h"
#include "game/runtime/resources_manager.h"
#include "game/runtime/sounds_container.h"
#include "game/units/controller_pool.h"

namespace game {
namespace {

void Add(std::vector<std::string>& lines, const std::string& text) {
    // One line per problem, each once: a file can be reached by several checks.
    std::istringstream in(text);
    // Splits multi-line text and drops blank lines. The search compares whole lines, so two
    // problems in one file both stay as long as their wording differs.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(line);
}

void CheckKinds(std::vector<std::string>& lines) {
    for (const char* kind : {"tanks", "ships", "soldiers"}) {
        std::ostringstream err;
        // CheckContent's result is not used; what it writes to the stream is what counts, and Add
        // leaves out lines the load check already gave.
        CheckContent(kind, err);
        Add(lines, err.str());
    }
}

void CheckItemPools(std::vector<std::string>& lines) {
    for (GameType type : {GameType::Tanks, GameType::Ships, GameType::Soldiers}) {
        // The cast is needed because the pool's path is in the entry's Table, which
        // AbstractMinigame does not offer.
        auto entry = std::dynamic_pointer_cast<CatalogueEntry>(AbstractMinigame::GetGameByType(type));
        if (!entry) continue;
        const std::string pool = entry->Table().pool;
        const std::string shown = engine::Resources::DisplayName(pool + ".json");
        std::string why;
        auto templ = std::dynamic_pointer_cast<engine::Template>(
            engine::Resources::TryLoadAsset(pool, engine::Resources::Query<engine::Template>(), why));
        if (!templ) {
            lines.push_back(shown + ": the battle's item pool cannot be loaded (" + why + ")");
            continue;
        }
        std::vector<std::string> errors;
        // Builds the tree apart from a scene, just to inspect its components; the unique_ptr frees
        // it at the end of the pass.
        std::unique_ptr<engine::GameObject> tree = engine::BuildDetached(*templ, errors);
        for (const std::string& e : errors) Add(lines, e);
        ControllerPool* pools = tree ? tree->GetComponent<ControllerPool>() : nullptr;
        if (!pools) {
            // A tree that failed to build gets no line here, since its absence says nothing about
            // whether the component was authored.
            if (tree) lines.push_back(shown + ": has no ControllerPool");
            continue;
        }
        if (pools->PoolsList.empty())
            lines.push_back(shown + ": field 'PoolsList': empty; a battle needs its items");
        std::set<std::string> tags;
        for (const ControllerPool::Pool& p : pools->PoolsList) {
            if (!p.templateObject)
                lines.push_back(shown + ": field 'PoolsList': pool '" + p.tag + "' has no template");
            if (p.Count < 1)
                lines.push_back(shown + ": field 'PoolsList': pool '" + p.tag + "' has no copies");
            // insert reports false for a tag already in the set, so a tag used by three pools
            // gives two lines, one for each repeat.
            if (!tags.insert(p.tag).second)
                lines.push_back(shown + ": field 'PoolsList': the tag '" + p.tag + "' is used twice");
        }
    }
}

void CheckChests(std::vector<std::string>& lines) {
    auto chests = engine::Resources::LoadFolder("Chests", true, engine::Resources::Query<Chest>());
    if (chests.empty()) lines.push_back(engine::Resources::DisplayName("Chests") + ": no chest definitions");
    std::map<int, std::string> ids;
    std::set<ChestType> types;
    for (auto& asset : chests) {
        auto chest = std::dynamic_pointer_cast<Chest>(asset);
        if (!chest) continue;
        const std::string shown = engine::Resources::DisplayName(chest->GetPath() + ".json");
        types.insert(chest->chestType);
        // emplace leaves an existing entry alone and returns it, so the message can name the file
        // that took the ID first. If two files both have ID 3, the one met second gets the line
        // and the first is named in it.
        auto [at, fresh] = ids.emplace(chest->saveable.ID, shown);
        if (!fresh)
            lines.push_back(shown + ": field 'saveable.ID': " + std::to_string(chest->saveable.ID) +
                            " is already the ID of " + at->second);
        // Zero is accepted; just negative times are reported.
        if (chest->timeToOpen < 0) lines.push_back(shown + ": field 'timeToOpen': below 0");
    }
    // The daily prize gives the Sapphire chest; its seventh day needs one.
    if (!chests.empty() && !types.count(ChestType::Sapphire))
        lines.push_back(engine::Resources::DisplayName("Chests") +
                        ": no chest of chestType 'Sapphire' (the daily prize's)");
}

void CheckAchievements(std::vector<std::string>& lines) {
    auto all = engine::Resources::LoadFolder("Achievements", true, engine::Resources::Query<Achievement>());
    if (all.empty())
        lines.push_back(engine::Resources::DisplayName("Achievements") + ": no achievement definitions");
    // Achievement IDs are strings, unlike the integer chest IDs, but duplicates are found the same
    // way.
    std::map<std::string, std::string> ids;
    for (auto& asset : all) {
        auto a = std::dynamic_pointer_cast<Achievement>(asset);
        if (!a) continue;
        const std::string shown = engine::Resources::DisplayName(a->GetPath() + ".json");
        auto [at, fresh] = ids.emplace(a->saveable.ID, shown);
        if (!fresh)
            lines.push_back(shown + ": field 'ID': '" + a->saveable.ID + "' is already the ID of " +
                            at->second);
        // Looks up the event name in AchievementSystem, so a misspelt listensTo shows up here
        // instead of as an achievement tied to an unknown event.
        if (!AchievementSystem::ArgumentKindOf(a->listensTo))
            lines.push_back(shown + ": field 'listensTo': no event '" + a->listensTo + "'");
    }
}

/// The game finds each of these as the one authored asset of its type.
template <class T>
void CheckOne(std::vector<std::string>& lines, const char* name) {
    // Searches by type, not by path, so a stray copy in another folder is found too.
    std::vector<std::shared_ptr<T>> found = engine::Resources::FindAllOfType<T>();
    if (found.empty())
        lines.push_back(engine::Resources::Root() + ": no " + name + " among the authored files");
    // Starts at the second asset: three found give two lines, both naming the first, and none or
    // one found gives no line here.
    for (size_t i = 1; i < found.size(); ++i)
        lines.push_back(engine::Resources::DisplayName(found[i]->GetPath() + ".json") + ": a second " + name +
                        " (the first is " + engine::Resources::DisplayName(found[0]->GetPath() + ".json") +
                        ")");
}

}  // namespace

std::vector<std::string> AuthoredDataCheck::Problems() {
    // The loaders log what they find as they go; the lines here say it once, in order.
    engine::LogCapture quiet;
    std::vector<std::string> lines;
    const std::string root = engine::Resources::Root();
    // Tested before anything is loaded, because with no folder the later checks would bury the one
    // real cause under many follow-on lines.
    if (!engine::Files::DirectoryExists(root)) {
        lines.push_back(root + ": the authored data folder is not a folder");
        return lines;
    }
    // Every check below scans the same tree; one walk of it serves them all.
    engine::Resources::SharedListing listing;
    // Starts from an empty error list so that failures from earlier loads do not mix with this
    // run's.
    engine::Resources::ClearErrors();
    // Runs first so that file-level errors lead the list; later checks that pass the same text
    // through Add do not repeat it.
    for (const engine::LoadError& e : engine::Resources::CheckAll()) Add(lines, e.text);
    CheckKinds(lines);
    CheckItemPools(lines);
    CheckChests(lines);
    CheckAchievements(lines);
    CheckOne<ChestsContainer>(lines, "ChestsContainer");
    CheckOne<MapsManager>(lines, "MapsManager");
    CheckOne<ResourcesManager>(lines, "ResourcesManager");
    CheckOne<SoundsContainer>(lines, "SoundsContainer");
    // Cleared again so that errors recorded during the checks are not left behind for whoever
    // reads the list next.
    engine::Resources::ClearErrors();
    return lines;
}

// Each call runs the whole check again, so a caller that needs both the lines and the verdict
// should call Problems once and test for an empty list.
bool AuthoredDataCheck::Passes(std::ostream& err) {
    std::vector<std::string> lines = Problems();
    for (const std::string& line : lines) err << line << "\n";
    return lines.empty();
}

}  // namespace game
