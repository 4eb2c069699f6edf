/*
 * Creates the battle's root object in code and can step a whole battle in its own loop. The loader
 * prefers an authored scene file and falls back to BuildBattleScene for the name "BattleScene".
 * The loop learns of the end through the global EndBattle hook or a zero time scale, and resets
 * both once it is over.
 */
#include "game/battle/battle_scene.h"

#include <ostream>

#include "engine/core/time.h"
#include "engine/pathfinding/pathfinder.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/game_info.h"

namespace game {

bool BuildBattleScene(engine::Engine& world) {
    engine::GameObject* root = world.CreateObject("Battle");
    // The path-finder first: the manager shapes and scans its grid while it prepares the world.
    root->AddComponent<engine::Pathfinder>();
    root->AddComponent<BattleManager>();
    // Success is judged by the static instance, so the manager must have set it by the time
    // AddComponent returns.
    return BattleManager::Instance != nullptr;
}

HeadlessBattleResult RunHeadlessBattle(float maxSeconds, std::ostream& out) {
    HeadlessBattleResult result;
    engine::Engine world;
    bool ended = false;
    auto previousEnd = BattleHooks::EndBattle;
    // A hook that is already installed stays in place; the end is then read from the time scale
    // after each step.
    if (!previousEnd)
        BattleHooks::EndBattle = [&ended] {
            ended = true;
            engine::Time::timeScale = 0.0f;
        };
    // The authored scene when there is one; otherwise the battle's own objects made in code.
    world.SetSceneLoader([](engine::Engine& w, const std::string& name) {
        if (engine::Resources::Exists("scenes/" + name)) return engine::SceneFiles::Load(w, name);
        return name == "BattleScene" && BuildBattleScene(w);
    });
    if (!world.LoadSceneNow("BattleScene")) {
        out << "battle: the battle scene could not be prepared\n";
        BattleHooks::EndBattle = previousEnd;
        return result;
    }
    const float frame = engine::Time::fixedDeltaTime;
    // Adding 0.5 rounds to the nearest frame: 10 s at a 0.02 s frame gives 500 steps.
    const int64_t frames = int64_t(maxSeconds / frame + 0.5f);
    for (int64_t i = 0; i < frames && !ended; ++i) {
        world.Step(frame);
        result.seconds = float(i + 1) * frame;
        if (previousEnd && engine::Time::timeScale == 0.0f) ended = true;
    }
    result.ended = ended;
    result.stats = GameInfo::battleStats;
    out << "battle: " << (ended ? "ended" : "still running") << " after " << GameInfo::battleStats.TimePlayed
        << " s, winner " << GameInfo::battleStats.TeamWinner << ", player kills "
        << GameInfo::battleStats.VehiclesDestroyed << "\n";
    BattleHooks::EndBattle = previousEnd;
    engine::Time::timeScale = 1.0f;
    return result;
}

}  // namespace game
