#pragma once

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// The power-up carrier: flies forward, turning towards its drop place, drops a power-up of a
/// random type there, then flies straight on and is removed `lifetime` seconds later.
class PowerUpDropper : public engine::Component {
public:
    /// World units per second.
    float speed = 5.0f;
    /// Squared distance to the drop place, refreshed every frame until the drop.
    float dist = 0.0f;
    /// Seconds of game time it flies on after the drop before it is removed.
    float lifetime = 20.0f;
    /// The drop has happened.
    bool destroyStarted = false;
    /// Where to drop; the game mode sets it before the carrier's first frame.
    engine::Vector2 dropPlace;

    /// Below this squared distance (world units squared) from the drop place the carrier drops.
    static constexpr float DropDistance = 0.1f;

    void SetDropPlace(engine::Vector2 position) { dropPlace = position; }
    /// The power-up dropped, or none when the asset container has no power-up template.
    engine::GameObject* Drop();

    void Update() override;
    const char* TypeName() const override { return "PowerUpDropper"; }
    static void Describe(engine::TypeDescriptor<PowerUpDropper>& d);

private:
    engine::Routine RemoveAfterLifetime();
};

}  // namespace game
