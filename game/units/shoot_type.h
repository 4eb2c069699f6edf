#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// The weapon of tanks and soldiers; chooses the single-gun shoot module.
enum class ShootType : int32_t {
    Default = 0,
    Shotgun = 1,
    HighExplosive = 2,
    Automatic = 3,
    Sniper = 4,
    MachineGun = 5,
    ShipDefault = 6,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::ShootType, "Default", "Shotgun", "HighExplosive", "Automatic", "Sniper", "MachineGun",
                  "ShipDefault");
