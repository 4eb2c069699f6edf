#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// The driver of one unit: a human's input, or the computer player at one of three difficulties.
enum class UnitControlType : int32_t { PlayerInput = 0, Easy = 1, Medium = 2, Hard = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::UnitControlType, "PlayerInput", "Easy", "Medium", "Hard");
