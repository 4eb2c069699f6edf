#pragma once

#include <cstdint>

namespace game {

/// The weapon of ships: every cannon fires at once.
enum class MultigunShootType : int32_t { ShipDefault = 0 };

}  // namespace game
