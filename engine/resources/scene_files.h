#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

/// Scenes authored as files: scenes/<Name>.json under the resource root, and the build list
/// scenes/build.json (["MainMenu", "BattleScene", ...]) whose first entry is the first scene.
class SceneFiles {
public:
    /// Makes Engine::LoadScene(name) build scenes/<name>.json, and refuse to leave a scene for
    /// one that cannot be built.
    static void Install(Engine& world);
    /// Builds a scene's objects into the world (the engine has already cleared the old scene).
    /// Nothing is created when the file is missing or broken; the error is logged and recorded.
    static bool Load(Engine& world, const std::string& name);
    /// Whether scenes/<name>.json can be built (read, parsed and every object made), without
    /// putting anything into a world. The problem is logged and recorded as Load does.
    static bool Check(const std::string& name);
    /// The scene names of scenes/build.json; empty, with an error, when it is missing or malformed.
    static std::vector<std::string> BuildList();
    /// The first scene of the build list, or "".
    static std::string FirstScene();
};

}  // namespace engine
