#pragma once

// Names of the unit enumerations, so authored data may say "Legendary" as well as 3. Include it
// (in .cpp files only) wherever one of these enums is read from JSON.

#include "engine/reflect/reflect.h"
#include "game/units/card_type.h"
#include "game/units/feature_type.h"
#include "game/units/power_type.h"
#include "game/units/sail_type.h"
#include "game/units/shoot_type.h"

ENGINE_ENUM_NAMES(game::CardType, "Common", "Rare", "Epic", "Legendary");
ENGINE_ENUM_NAMES(game::FeatureType, "Default", "ExplosiveDamage", "HighSpeed", "FastAttack", "ThickArmor",
                  "Accuracy");
ENGINE_ENUM_NAMES(game::SailType, "None", "Small", "Large");
ENGINE_ENUM_NAMES(game::ShootType, "Default", "Shotgun", "HighExplosive", "Automatic", "Sniper", "MachineGun",
                  "ShipDefault");
ENGINE_ENUM_NAMES(game::PowerType, "FullHP", "DoubleDamage");
