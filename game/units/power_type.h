#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// What a picked-up power-up does to a body.
enum class PowerType : int32_t { FullHP = 0, DoubleDamage = 1 };

}  // namespace game

ENGINE_ENUM_NAMES(game::PowerType, "FullHP", "DoubleDamage");
