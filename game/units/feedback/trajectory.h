#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

/// The aim marker of a player-driven unit: shown while the player aims, pointing along the aim.
/// Owned by the player driver; the marker itself is a scene object lent by the player view.
class Trajectory {
public:
    /// Stores the marker and hides it. speed is kept for the drivers that pass one; the marker
    /// turns at once whatever its value.
    Trajectory(engine::GameObject* dotPredictor, float speed);

    /// The marker's scene object (none once it is gone with its unit).
    engine::Ref<engine::GameObject> dotPredictor;
    /// Turn speed passed at construction; not used for turning.
    float rSpeed = 0.0f;

    /// Points the marker along the normalised direction (atan2 of y over x, in degrees, as a
    /// world rotation); a zero direction gives angle 0.
    void Update(engine::Vector2 dir);
    /// Enables the marker unless it is already enabled.
    void Show();
    /// Disables the marker unless it is already disabled.
    void Hide();
    bool IsShown() const;
};

}  // namespace game
