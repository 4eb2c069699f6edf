#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"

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

    engine::Engine world;
    int64_t frames = options->frames < 0 ? 300 : options->frames;
    world.RunFrames(frames);
    return 0;
}
