#pragma once

// The battle enumerations, whose headers carry their names for authored data.

#include "game/runtime/game_enums.h"
#include "game/runtime/game_type.h"
#include "game/runtime/unit_control_type.h"
