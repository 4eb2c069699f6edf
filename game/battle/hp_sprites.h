#pragma once

// The damage looks moved to units/ beside the definitions that hold them.
#include "game/units/hp_sprites.h"
