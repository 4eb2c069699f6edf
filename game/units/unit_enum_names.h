#pragma once

// The unit enumerations, whose headers carry their names for authored data.

#include "game/units/card_type.h"
#include "game/units/feature_type.h"
#include "game/units/power_type.h"
#include "game/units/sail_type.h"
#include "game/units/shoot_type.h"
