#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/sdl/window.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/content_list.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/stand_in_ads_provider.h"
#include "game/battle/respawn_manager.h"
#include "game/battle/screenshot_moment.h"
#include "game/control/input/player_input_settings.h"
#include "game/persistence/due_rewards.h"
#include "game/localization/translation_manager.h"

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
    if (options.collect) std::cout << game::DueRewards::Collect() << std::endl;
    return 0;
}

game::GameType KindOf(const std::string& kind) {
    if (kind == "ships") return game::GameType::Ships;
    if (kind == "soldiers") return game::GameType::Soldiers;
    return game::GameType::Tanks;
}

game::GameMode ModeOf(const std::string& mode) {
    if (mode == "custom") return game::GameMode::CustomBattle;
    if (mode == "survival") return game::GameMode::Survival;
    if (mode == "tutorial") return game::GameMode::Tutorial;
    return game::GameMode::Battle;
}

game::SimulationSettings SettingsOf(const Options& options, uint64_t seed) {
    game::SimulationSettings settings;
    settings.kind = KindOf(options.kind);
    settings.mode = ModeOf(options.mode);
    settings.level = options.level;
    settings.players = options.players;
    settings.maxSeconds = options.maxSeconds;
    settings.seed = seed;
    settings.forces = options.forces;
    return settings;
}

/// The first scene, then the battle scene with the options' choices.
bool StartBattle(engine::Engine& world, const Options& options, uint64_t seed) {
    if (!StartScenes(world, "")) return false;
    game::ApplyBattleChoices(SettingsOf(options, seed));
    return world.LoadSceneNow("BattleScene");
}

/// Renders the battle frame at the asked game time to a PNG, with no display; when the battle
/// ends first, its result screen. Always exits: 0 with the picture, 1 with a reason.
int RunScreenshot(const Options& options, uint64_t seed) {
    // The sticks are part of what a player sees.
    game::PlayerInputSettings::UseTouch();
    engine::Engine world;
    if (!StartBattle(world, options, seed)) {
        std::cerr << "skirmish: the battle scene could not be prepared; no screenshot written\n";
        return 1;
    }
    game::ScreenshotMoment moment = game::StepToScreenshot(world, options.afterSeconds);
    if (!moment.reached) {
        std::cerr << "skirmish: " << moment.why << "; no screenshot written\n";
        return 1;
    }
    if (!engine::sdl::RenderToPng(options.screenshot)) {
        std::cerr << "skirmish: " << options.screenshot << " could not be written\n";
        return 1;
    }
    std::cout << "Wrote " << options.screenshot << " at " << moment.gameSeconds << " s of game time"
              << (moment.onResultScreen ? ": the battle ended first, this is its result screen" : "") << "\n";
    return 0;
}

/// The game in a window; without a display it says so and runs headless.
int RunWindowed(const Options& options, uint64_t seed) {
    engine::sdl::Window window;
    if (!window.Open()) {
        std::cerr << "skirmish: no display could be opened; running headless instead\n";
        return RunHeadless(options);
    }
    engine::sdl::InstallAudioDevice();
    if (options.touch) game::PlayerInputSettings::UseTouch();
    game::PlayerInputSettings::UseControls(options.controls);
    // On desktop a short, skippable stand-in plays where a phone shows an advertisement.
    game::AdsGreenhouse::Provider = std::make_shared<game::StandInAdsProvider>();
    int result = 0;
    {
        engine::Engine world;
        if (StartBattle(world, options, seed))
            engine::sdl::RunWindowLoop(world, window, options.frames);
        else
            result = 1;
    }
    engine::sdl::ShutdownAudioDevice();
    window.Close();
    return result;
}

/// Exit 0 when the battle ended, 3 when the game-time limit ran out first, 4 when the battle was
/// not fought (a side never had a unit).
int RunSimulation(const Options& options, uint64_t seed) {
    game::SimulationSettings settings = SettingsOf(options, seed);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    game::SimulationReport report = game::RunSimulation(settings);
    std::cout << report.ToJson() << std::endl;
    if (!report.noContest.empty()) return 4;
    return report.ended ? 0 : 3;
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
    // Unseeded runs still report their seed, so any battle can be fought again.
    uint64_t seed = options->seed ? *options->seed : std::random_device{}();
    engine::Random::InitState(seed);
    engine::Resources::SetRoot(options->assetsDir.empty() ? engine::Resources::DefaultRoot() : options->assetsDir);
    engine::Files::SetPersistentDataPath(options->dataDir);
    engine::Clock::SetOffset(options->clockOffset);

    if (!options->list.empty()) return game::PrintContentList(options->list, std::cout, std::cerr);
    game::RespawnManager::ReviveWithGems = options->revive == "gems";
    game::TranslationManager::CommandLineLanguage = options->language;
    if (options->simulate) return RunSimulation(*options, seed);
    if (!options->screenshot.empty()) return RunScreenshot(*options, seed);
    if (options->headless) return RunHeadless(*options);
    return RunWindowed(*options, seed);
}
