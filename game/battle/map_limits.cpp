#include "game/battle/map_limits.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/resources/template.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Counts the objects of one authored object and its children, stopping once past the limit so
// a huge or self-repeating tree costs no more than the limit.
void Count(const Json& object, int depth, int& total) {
    if (total > kMaxMapObjects || !object.is_object()) return;
    ++total;
    if (auto ref = object.find("template"); ref != object.end() && ref->is_string() && depth < 16) {
        std::string error;
        auto named = std::dynamic_pointer_cast<engine::Template>(engine::Resources::TryLoadAsset(
            ref->get<std::string>(), engine::Resources::Query<engine::Template>(), error));
        if (named) {
            --total;  // the reference stands for the named template's root
            Count(named->Data(), depth + 1, total);
        }
    }
    auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return;
    for (const Json& child : *children) Count(child, depth + 1, total);
}

}  // namespace

bool MapWithinLimits(const engine::Template& map, std::string* problem) {
    int total = 0;
    Count(map.Data(), 0, total);
    if (total <= kMaxMapObjects) return true;
    if (problem)
        *problem = map.SourceFile() + ": more than " + std::to_string(kMaxMapObjects) +
                   " objects; a map may hold at most " + std::to_string(kMaxMapObjects);
    return false;
}

}  // namespace game
