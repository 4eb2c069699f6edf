#pragma once

#include <iosfwd>

#include "game/battle/battle_stats.h"

namespace engine {
class Engine;
}

namespace game {

/// Builds the battle scene's own objects into the world from the game state: the path-finder and
/// the battle manager (which loads the map, the pool and the players' units). Usable as the scene
/// loader of "BattleScene".
bool BuildBattleScene(engine::Engine& world);

/// What a headless battle came to.
struct HeadlessBattleResult {
    bool ended = false;
    /// Seconds of game time run.
    float seconds = 0.0f;
    BattleStats stats;
};

/// Prepares a battle from the game state in a fresh world and steps it with the fixed frame
/// until the end menu would show or maxSeconds of game time have passed; prints a summary line.
HeadlessBattleResult RunHeadlessBattle(float maxSeconds, std::ostream& out);

}  // namespace game
