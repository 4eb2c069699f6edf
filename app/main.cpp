#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"

namespace {

/// Loads the first scene (it carries the objects that live for the whole run: the save
/// synchronizers, the delayed-action runner), then the asked-for scene if it is another one.
bool StartScenes(engine::Engine& world, const std::string& requested) {
    engine::SceneFiles::Install(world);
    std::string first = engine::SceneFiles::FirstScene();
    if (!world.LoadSceneNow(first)) return false;
    if (!requested.empty() && requested != first) return world.LoadSceneNow(requested);
    return true;
}

int RunHeadless(const Options& options) {
    engine::Engine world;
    if (!StartScenes(world, options.scene)) return 1;
    int64_t frames = options.frames < 0 ? 300 : options.frames;
    world.RunFrames(frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::cerr << "skirmish: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << UsageText();
        return 0;
    }
    if (options->seed)
        engine::Random::InitState(*options->seed);
    else
        engine::Random::Randomize();
    engine::Resources::SetRoot(options->assetsDir.empty() ? engine::Resources::DefaultRoot() : options->assetsDir);
    engine::Files::SetPersistentDataPath(options->dataDir);

    return RunHeadless(*options);
}
