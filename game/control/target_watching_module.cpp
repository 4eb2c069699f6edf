/*
 * Decides whether a unit may fire at its target: the angle off its facing is checked first, then a
 * ray is cast towards the target. The ray accepts whichever opponent it meets first, not just the
 * target.
 */
#include "game/control/target_watching_module.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "game/control/line_of_fire.h"

namespace game {

TargetWatchingModule::TargetWatchingModule(float shootDistance_, float maxShootAngle_,
                                           std::vector<int> opponents)
    : shootDistance(shootDistance_),
      maxShootAngle(maxShootAngle_),
      OpponentTeamsNumbers(std::move(opponents)) {}

bool TargetWatchingModule::SeeEnemy(const engine::GameObject* own) const {
    const engine::GameObject* t = target.Get();
    if (!own || !t) return false;
    return LineOfFire::Clear(own->transform.GetPosition(), t->transform.GetPosition(), shootDistance,
                             OpponentTeamsNumbers);
}

float TargetWatchingModule::FacingAngle(const engine::GameObject* own, const engine::GameObject* t) {
    engine::Vector2 v = t->transform.GetPosition() - own->transform.GetPosition();
    engine::Vector2 u = own->transform.Up();
    double lengths = double(v.Magnitude()) * double(u.Magnitude());
    // With the two at the same spot there is no direction to measure, so the target counts as
    // straight ahead.
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would give NaN. Facing {0, 1} with the
    // target at {1, 1} from the unit gives 0.707, so 45 degrees on either side.
    double c = std::clamp(double(engine::Vector2::Dot(v, u)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

bool TargetWatchingModule::SeeEnemyInRange(const engine::GameObject* own) const {
    const engine::GameObject* t = target.Get();
    if (!own || !t) return false;
    if (!(FacingAngle(own, t) < maxShootAngle)) return false;
    return SeeEnemy(own);
}

}  // namespace game
