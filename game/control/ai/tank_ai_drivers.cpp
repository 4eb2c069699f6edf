// The tank factory attaches computer tanks through the driver registry: one maker per difficulty.

#include "game/control/ai/tank_easy_ai.h"
#include "game/control/ai/tank_hard_ai.h"
#include "game/control/ai/tank_medium_ai.h"
#include "game/control/driver_registry.h"

namespace game {
namespace {

const bool registered = [] {
    DriverRegistry::Register<TankEasyAI>(GameType::Tanks, UnitControlType::Easy);
    DriverRegistry::Register<TankMediumAI>(GameType::Tanks, UnitControlType::Medium);
    DriverRegistry::Register<TankHardAI>(GameType::Tanks, UnitControlType::Hard);
    return true;
}();

}  // namespace
}  // namespace game
