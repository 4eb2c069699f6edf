#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/assets_location.h"
#include "app/options.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/files/folder_lock.h"
#include "engine/files/folder_snapshot.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "engine/sdl/sdl_url_opener.h"
#include "engine/sdl/window.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_greenhouse.h"
#include "game/ads/stand_in_ads_provider.h"
#include "game/battle/authored_data_check.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/content_list.h"
#include "game/battle/respawn_manager.h"
#include "game/battle/screenshot_moment.h"
#include "game/control/input/player_input_settings.h"
#include "game/localization/translation.h"
#include "game/localization/translation_manager.h"
#include "game/menus/screens/one_play_scene_switch.h"
#include "game/persistence/data_layer.h"
#include "game/persistence/due_rewards.h"
#include "game/ui_fx/scr_menu_slide.h"

namespace {

/// Loads the first scene (it carries the objects that live for the whole run: the save
/// synchronizers, the delayed-action runner), then the asked-for scene if it is another one.
bool StartScenes(engine::Engine& world, const std::string& requested) {
    engine::SceneFiles::Install(world);
    std::string first = engine::SceneFiles::FirstScene();
    // The first scene brings the records: without it nothing is read or written.
    if (first.empty() || !world.LoadSceneNow(first)) {
        std::cerr << "skirmish: the first scene" << (first.empty() ? "" : " '" + first + "'")
                  << " could not be loaded (see the error above); no save file was read or written\n";
        return false;
    }
    if (!requested.empty() && requested != first && !world.LoadSceneNow(requested)) {
        std::cerr << "skirmish: the scene '" << requested.substr(0, 80) << "' could not be loaded\n";
        return false;
    }
    return true;
}

/// The scenes a player meets first, checked before a window opens: the first scene and the one
/// the player is shown (the main menu, the battle or the scene asked for). A broken one stops the
/// start with its error rather than leaving a black window.
bool OpeningScenesReadable(const Options& options, bool battleAsked) {
    std::string shown = battleAsked ? "BattleScene" : options.scene.substr(0, options.scene.find('#'));
    if (shown.empty()) shown = "MainMenu";
    for (const std::string& name : {engine::SceneFiles::FirstScene(), shown}) {
        if (name.empty()) return false;
        if (!engine::SceneFiles::Check(name)) {
            std::cerr << "skirmish: the scene '" << name.substr(0, 80)
                      << "' could not be loaded (see the error above); no window was opened\n";
            return false;
        }
    }
    return true;
}

int RunHeadless(const Options& options) {
    engine::Engine world;
    if (!StartScenes(world, options.scene)) return kExitBrokenData;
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
    settings.unit = options.unit;
    settings.map = options.map;
    settings.cardLevel = options.cardLevel;
    settings.playerLevel = options.playerLevel;
    return settings;
}

/// The first scene, then the battle scene with the options' choices.
bool StartBattle(engine::Engine& world, const Options& options, uint64_t seed) {
    if (!StartScenes(world, "")) return false;
    game::ApplyBattleChoices(SettingsOf(options, seed));
    if (world.LoadSceneNow("BattleScene")) return true;
    std::cerr << "skirmish: the battle scene could not be prepared (see the error above)\n";
    return false;
}

/// Whether the command line chose a battle; without one the game opens on the main menu.
bool BattleAsked(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--kind" || a == "--mode" || a == "--level" || a == "--players" || a == "--forces")
            return true;
    return false;
}

/// A menu scene with the battle choices of the options already made, as the menus before it
/// would have made them. "MainMenu#Modes" shows the main menu's panel "Modes".
bool StartMenuScene(engine::Engine& world, const Options& options, uint64_t seed) {
    if (!StartScenes(world, "")) return false;
    game::ApplyBattleChoices(SettingsOf(options, seed));
    std::string scene = options.scene, panel;
    if (size_t hash = scene.find('#'); hash != std::string::npos) {
        panel = scene.substr(hash + 1);
        scene.resize(hash);
    }
    // The one-play scene's "panels" are its rooms: the switch picks one before the scene loads.
    const bool room = !panel.empty() && game::OnePlaySceneSwitch::ChooseRoomNamed(panel);
    if (!world.LoadSceneNow(scene)) return false;
    if (panel.empty() || room) return true;
    world.Step(engine::Time::fixedDeltaTime);
    game::scrMenuSlide* slide = game::scrMenuSlide::Instance;
    engine::GameObject* target = nullptr;
    if (engine::Canvas* canvas = slide ? slide->canvas.Get() : nullptr)
        target = canvas->gameObject()->Find(panel);
    if (!slide || !target) {
        std::cerr << "skirmish: no menu panel " << panel << " in " << scene << "\n";
        return false;
    }
    slide->FocusOn(target);
    slide->SnapToTarget();
    return true;
}

/// Renders the battle frame (or the frame of the --scene asked for) at the asked game time to a
/// PNG, with no display; when the battle ends first, its result screen. Always exits: 0 with the
/// picture, 1 with a reason.
int RunScreenshot(const Options& options, uint64_t seed) {
    // The sticks are part of what a player sees; a computer plays the seats, so the picture
    // shows the player's unit in the fight rather than idle at its spawner.
    game::PlayerInputSettings::UseComputerWithTouchViews();
    engine::Engine world;
    bool menuScene = !options.scene.empty() && options.scene != "BattleScene";
    if (!(menuScene ? StartMenuScene(world, options, seed) : StartBattle(world, options, seed))) {
        std::cerr << "skirmish: the " << (menuScene ? options.scene : std::string("battle"))
                  << " scene could not be prepared; no screenshot written\n";
        return kExitBrokenData;
    }
    game::ScreenshotMoment moment = game::StepToScreenshot(world, options.afterSeconds);
    if (!moment.reached) {
        std::cerr << "skirmish: " << moment.why << "; no screenshot written\n";
        return kExitFailed;
    }
    if (!engine::sdl::RenderToPng(options.screenshot)) {
        std::cerr << "skirmish: " << options.screenshot << " could not be written\n";
        return kExitFailed;
    }
    std::cout << "Wrote " << options.screenshot << " at " << moment.gameSeconds << " s of game time"
              << (moment.onResultScreen ? ": the battle ended first, this is its result screen" : "") << "\n";
    return 0;
}

/// The game in a window; without a display it says so and runs headless.
int RunWindowed(const Options& options, uint64_t seed, bool battleAsked) {
    if (!OpeningScenesReadable(options, battleAsked)) return kExitBrokenData;
    engine::sdl::Window window;
    if (!window.Open()) {
        std::cerr << "skirmish: no display could be opened; running headless instead\n";
        return RunHeadless(options);
    }
    engine::sdl::InstallAudioDevice();
    engine::sdl::InstallUrlOpener();
    if (options.touch) game::PlayerInputSettings::UseTouch();
    game::PlayerInputSettings::UseControls(options.controls);
    if (options.autopilot) game::PlayerInputSettings::UseComputerWithTouchViews();
    // On desktop a short, skippable stand-in plays where a phone shows an advertisement.
    auto standIn = std::make_shared<game::StandInAdsProvider>();
    standIn->outcome = game::StandInAdsProvider::OutcomeNamed(options.ads);
    game::AdsGreenhouse::Provider = standIn;
    int result = 0;
    {
        engine::Engine world;
        bool started = battleAsked ? StartBattle(world, options, seed) : StartScenes(world, options.scene);
        if (started)
            engine::sdl::RunWindowLoop(world, window, options.frames);
        else
            result = kExitBrokenData;
    }
    engine::sdl::UninstallUrlOpener();
    engine::sdl::ShutdownAudioDevice();
    window.Close();
    return result;
}

/// The language files are authored data like the rest: a broken one stops the start.
/// The authored data's checks (as --list makes them); each problem on stderr.
bool CheckAuthoredData() {
    if (game::AuthoredDataCheck::Passes(std::cerr)) return true;
    std::cerr << "skirmish: the authored data in " << engine::Resources::Root()
              << " is broken (see above); no save file was read or written\n";
    return false;
}

bool LoadTranslations() {
    std::vector<std::string> problems = game::Translation::Load(engine::Resources::Root());
    for (const std::string& problem : problems) std::cerr << "skirmish: " << problem << "\n";
    return problems.empty();
}

/// Exit 0 when the battle ended, 3 when the game-time limit ran out first, 4 when the battle was
/// not fought (a side never had a unit), 5 when the scenes could not be loaded.
int RunSimulation(const Options& options, uint64_t seed) {
    game::SimulationSettings settings = SettingsOf(options, seed);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    game::SimulationReport report = game::RunSimulation(settings);
    std::cout << report.ToJson() << std::endl;
    if (report.brokenData) {
        std::cerr << "skirmish: " << report.error << "\n";
        return kExitBrokenData;
    }
    if (!report.noContest.empty()) return kExitNotFought;
    return report.ended ? kExitEnded : kExitTimeRanOut;
}

/// One battle per seed of --seeds, each from the save as it was before the first: one JSON line
/// each. Exit 0 when every battle was fought (each line says how it ended), 5 on broken data.
int RunSimulationBatch(const Options& options) {
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    engine::FolderSnapshot save;
    std::string problem;
    if (!save.Take(engine::Files::PersistentDataPath(), {engine::FolderLock::kFileName}, &problem)) {
        std::cerr << "skirmish: the save could not be kept for the batch: " << problem << "\n";
        return kExitFailed;
    }
    for (uint64_t seed = *options.firstSeed; seed <= *options.lastSeed; ++seed) {
        if (!save.Restore(&problem)) {
            std::cerr << "skirmish: the save could not be put back: " << problem << "\n";
            return kExitFailed;
        }
        engine::Random::InitState(seed);
        game::SimulationReport report = game::RunSimulation(SettingsOf(options, seed));
        std::cout << report.ToJson() << "\n";
        if (report.brokenData) {
            std::cerr << "skirmish: " << report.error << "\n";
            return kExitBrokenData;
        }
    }
    std::cout.flush();
    return kExitEnded;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        std::cerr << "skirmish: " << error << "\n";
        return kExitBadOptions;
    }
    if (options->help) {
        std::cout << UsageText();
        return 0;
    }
    // Unseeded runs still report their seed, so any battle can be fought again.
    uint64_t seed = options->seed ? *options->seed : std::random_device{}();
    engine::Random::InitState(seed);
    engine::Resources::SetRoot(options->assetsDir.empty() ? app::DefaultAssetsDir() : options->assetsDir);
    engine::Files::SetPersistentDataPath(options->dataDir);
    engine::Clock::SetOffset(options->clockOffset);

    if (!options->list.empty()) return game::PrintContentList(options->list, std::cout, std::cerr);
    // A headless battle takes the authored folder as it stands at the start: one walk of it
    // serves the check and every folder scan of the battle.
    std::optional<engine::Resources::SharedListing> authoredListing;
    if (options->simulate) authoredListing.emplace();
    // Broken authored data stops every mode alike, before any save file is read or written.
    if (!CheckAuthoredData() || !LoadTranslations()) return kExitBrokenData;

    // The save files' ground is laid before any scene, so no scene decides the cipher or reads a
    // record before the folder is this copy's alone.
    std::string dataProblem;
    switch (game::DataLayer::SetUp(dataProblem)) {
        case game::DataLayer::Status::Ready:
            break;
        case game::DataLayer::Status::InUse:
            std::cerr << "skirmish: " << dataProblem << "\n";
            return kExitDataInUse;
        case game::DataLayer::Status::Unusable:
            std::cerr << "skirmish: " << dataProblem << "\n";
            return kExitFailed;
    }
    game::RespawnManager::ReviveWithGems = options->revive == "gems";
    game::TranslationManager::CommandLineLanguage = options->language;
    if (options->simulate)
        return options->firstSeed ? RunSimulationBatch(*options) : RunSimulation(*options, seed);
    if (!options->screenshot.empty()) return RunScreenshot(*options, seed);
    if (options->headless) return RunHeadless(*options);
    return RunWindowed(*options, seed, BattleAsked(args));
}
