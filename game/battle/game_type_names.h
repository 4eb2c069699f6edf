#pragma once

// The battle enumerations, whose headers carry their names for authored data.

#include "game/battle/game_enums.h"
#include "game/battle/game_type.h"
#include "game/battle/unit_control_type.h"
