#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace game {

/// A label shown on a unit card as one icon; no game value depends on it.
enum class FeatureType : int32_t {
    Default = 0,
    ExplosiveDamage = 1,
    HighSpeed = 2,
    FastAttack = 3,
    ThickArmor = 4,
    Accuracy = 5,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::FeatureType, "Default", "ExplosiveDamage", "HighSpeed", "FastAttack", "ThickArmor",
                  "Accuracy");
