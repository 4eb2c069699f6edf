#pragma once

#include <cstdint>

namespace game {

/// What a computer player is doing; the soldier driver keeps its state in it.
enum class AIState : int32_t { Stay = 0, Wander = 1, Chase = 2, Flee = 3 };

}  // namespace game
