/*
 * Defines the three shared, read-only name sets that PoolDict declares.
 */
#include "game/units/pool_dict.h"

namespace game {

const TankPoolDict PoolDict::tank{};
const ShipPoolDict PoolDict::ship{};
const SoldierPoolDict PoolDict::soldier{};

}  // namespace game
