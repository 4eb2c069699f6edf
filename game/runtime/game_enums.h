#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"
#include "game/runtime/game_type.h"

namespace game {

/// The rules of the coming battle; only the first four have a rules object.
enum class GameMode : int32_t {
    Battle = 0,
    CustomBattle = 1,
    Survival = 2,
    Tutorial = 3,
    FlagCapture = 4,
    BaseCapture = 5,
    BattleRoyale = 6,
};

/// Held in the game state; no battle rule reads it.
enum class GameDifficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };

/// How many humans play: battles tell apart Single (one player) and Dual (two on one device).
enum class PlayerMode : int32_t { Single = 0, Dual = 1, MultiBluetooth = 2, MultiLocal = 3, MultiOnline = 4 };

/// Team numbers: the outsiders are hostile to everybody, themselves included.
inline constexpr int TeamOutsiders = 0;
inline constexpr int TeamBlue = 1;
inline constexpr int TeamRed = 2;

}  // namespace game

ENGINE_ENUM_NAMES(game::GameMode, "Battle", "CustomBattle", "Survival", "Tutorial", "FlagCapture",
                  "BaseCapture", "BattleRoyale");
ENGINE_ENUM_NAMES(game::PlayerMode, "Single", "Dual", "MultiBluetooth", "MultiLocal", "MultiOnline");
