#pragma once

#include "game/control/abstract_rotator.h"

namespace game {

/// Turns the physics body by angular velocity (tanks, ships, bosses).
class RotateModule : public AbstractRotator {
public:
    using AbstractRotator::AbstractRotator;
    using AbstractRotator::RotateTowards;
    /// Always steers the bow; a wish more than 90° off turns at (almost) the full rate, and one
    /// exactly behind turns clockwise.
    void RotateTowards(float x, float y, float calcError) override;
};

}  // namespace game
