#pragma once

// The enumeration moved to runtime/ with the shared vocabulary; the battle side keeps this name.
#include "game/runtime/game_type.h"
