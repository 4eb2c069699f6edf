/*
 * Turns scene names into live objects by way of the resource cache and the template builder.
 * Installed callbacks lead the engine to Load, which builds and hands over the objects, and Check,
 * which builds and discards them. Both fetch the scene through the same cache, so a Check followed
 * by a Load parses the file once but builds its objects twice. The build list is read apart from
 * that cache, afresh on each call.
 */
#include "engine/resources/scene_files.h"

#include <filesystem>
#include <fstream>

#include "engine/files/files.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_asset.h"
#include "engine/resources/template_builder.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {
constexpr const char* kBuildList = "scenes/build.json";
}

void SceneFiles::Install(Engine& world) {
    world.SetSceneLoader([](Engine& w, const std::string& name) { return Load(w, name); });
    world.SetSceneChecker([](const std::string& name) { return Check(name); });
}

bool SceneFiles::Check(const std::string& name) {
    auto scene = Resources::Load<SceneAsset>("scenes/" + name);
    if (!scene) return false;
    TemplateBuilder builder;
    // Built and thrown away: the objects never join a world, so nothing of them runs.
    std::vector<std::unique_ptr<GameObject>> roots = builder.BuildScene(*scene);
    if (builder.Ok()) return true;
    for (const std::string& line : builder.Errors()) Resources::ReportError(builder.FirstErrorFile(), line);
    return false;
}

bool SceneFiles::Load(Engine& world, const std::string& name) {
    auto scene = Resources::Load<SceneAsset>("scenes/" + name);
    if (!scene) return false;

    TemplateBuilder builder;
    std::vector<std::unique_ptr<GameObject>> roots = builder.BuildScene(*scene);
    if (!builder.Ok()) {
        for (const std::string& line : builder.Errors())
            Resources::ReportError(builder.FirstErrorFile(), line);
        return false;
    }
    // Adoption waits until the whole scene has built, so an error in the last object leaves the
    // world without the first ones too.
    for (auto& root : roots) world.Adopt(std::move(root));
    return true;
}

std::vector<std::string> SceneFiles::BuildList() {
    std::string shown = Resources::DisplayName(kBuildList);
    FileReadResult file = Files::ReadAll((std::filesystem::path(Resources::Root()) / kBuildList).string());
    if (!file.Ok()) {
        Resources::ReportError(shown, shown + (file.NotFound() ? ": missing" : ": " + file.error) +
                                          ": the list of scenes cannot be read");
        return {};
    }
    // With exceptions turned off, bad syntax comes back as a discarded value, which the test below
    // reports like any other wrong shape.
    Json list = Json::parse(file.text, nullptr, false);
    std::vector<std::string> names;
    if (!list.is_discarded() && list.is_array())
        for (const Json& n : list)
            if (n.is_string() && !n.get<std::string>().empty()) names.push_back(n.get<std::string>());
    // One bad entry rejects the whole list: ["A", 3, ""] keeps one name out of three entries, so
    // the sizes differ. An empty list is refused too, so success means at least one name.
    if (list.is_discarded() || !list.is_array() || names.empty() || names.size() != list.size()) {
        Resources::ReportError(shown, shown + ": expected a list of scene names, [\"MainMenu\", ...]");
        return {};
    }
    // A scene is a file of scenes/; a name that reaches elsewhere is a broken list, not a path.
    for (const std::string& name : names) {
        bool plain = name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
        // The cast keeps UTF-8 names valid: where char is signed, byte 0xC3 would compare as -61
        // and pass for a control character.
        for (char c : name) plain = plain && static_cast<unsigned char>(c) >= 0x20;
        if (!plain) {
            Resources::ReportError(
                shown, shown + ": '" + name.substr(0, 80) +
                           "' is not a plain scene name (no '/', '\\', '..' or control characters)");
            return {};
        }
    }
    return names;
}

std::string SceneFiles::FirstScene() {
    auto names = BuildList();
    if (names.empty()) return {};
    return names.front();
}

}  // namespace engine
