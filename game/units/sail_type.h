#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// What stands on one mast of a ship.
enum class SailType : int32_t { None = 0, Small = 1, Large = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::SailType, "None", "Small", "Large");
