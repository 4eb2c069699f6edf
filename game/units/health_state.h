#pragma once

#include <cstdint>

namespace game {

/// The damage look of a ship's hull and sails.
enum class HealthState : int32_t { High = 0, Medium = 1, Low = 2 };

}  // namespace game
