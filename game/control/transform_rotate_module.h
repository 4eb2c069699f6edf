#pragma once

#include "game/control/abstract_rotator.h"

namespace game {

/// Turns the scene node directly, easing towards the wished facing (soldiers). The physics
/// body's angular velocity is left alone.
class TransformRotateModule : public AbstractRotator {
public:
    using AbstractRotator::AbstractRotator;
    using AbstractRotator::RotateTowards;
    void RotateTowards(float x, float y, float calcError) override;
    void rotate(engine::Vector2 direction) override;

    /// The rotation eased from current towards target degrees by factor t (a normalised
    /// interpolation of the two rotations, the short way round).
    static float NlerpAngle(float currentDegrees, float targetDegrees, float t);
};

}  // namespace game
