#pragma once

// The slots moved to runtime/, below both the battle that calls them and the systems that fill
// them; the battle side keeps this name.
#include "game/runtime/battle_hooks.h"
