#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "game/runtime/game_type.h"

namespace game {

/// Campaign progress in one minigame (nested in the progress record).
struct MiniGame {
    /// "Tanks", "Ships" or "Soldiers".
    std::string GameName;
    GameType gameType = GameType::Tanks;
    /// The campaign level the player plays next.
    int CurrentLevel = 1;
    /// The map of that next level.
    std::string MapName;

    static void Describe(engine::TypeDescriptor<MiniGame>& d);
};

}  // namespace game
