#pragma once

// Names of the battle enumerations, so authored data may say "Ships" as well as 1. Include it
// (in .cpp files only) wherever one of these enums is read from JSON.

#include "engine/reflect/reflect.h"
#include "game/battle/game_enums.h"
#include "game/battle/unit_control_type.h"

ENGINE_ENUM_NAMES(game::GameType, "Tanks", "Ships", "Soldiers", "Planes", "Zombies");
ENGINE_ENUM_NAMES(game::GameMode, "Battle", "CustomBattle", "Survival", "Tutorial", "FlagCapture", "BaseCapture",
                  "BattleRoyale");
ENGINE_ENUM_NAMES(game::PlayerMode, "Single", "Dual", "MultiBluetooth", "MultiLocal", "MultiOnline");
ENGINE_ENUM_NAMES(game::UnitControlType, "PlayerInput", "Easy", "Medium", "Hard");
