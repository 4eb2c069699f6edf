#pragma once

// The enumeration moved to runtime/ with the shared vocabulary; the battle side keeps this name.
#include "game/runtime/unit_control_type.h"
