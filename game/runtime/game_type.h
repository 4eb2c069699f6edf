#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// The unit kind a battle or a campaign is played with; only the first three have a catalogue entry.
enum class GameType : int32_t { Tanks = 0, Ships = 1, Soldiers = 2, Planes = 3, Zombies = 4 };

}  // namespace game

ENGINE_ENUM_NAMES(game::GameType, "Tanks", "Ships", "Soldiers", "Planes", "Zombies");
