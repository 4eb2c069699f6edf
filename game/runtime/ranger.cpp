/*
 * Answers a chance test with one uniform draw: 25 from 100 succeeds about a quarter of the time.
 */
#include "game/runtime/ranger.h"

namespace game::Varnok {

bool Ranger::Chance(float probability, float from) { return engine::Random::Range(0.0f, from) < probability; }

}  // namespace game::Varnok
