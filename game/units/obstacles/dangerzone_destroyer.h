#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// What makes a train deadly: any unit body it touches takes the instant-death damage, with no
/// one credited for the kill; a player's unit also raises the killed-by-train event.
class DangerzoneDestroyer : public engine::Component {
public:
    /// The shooter id given with the damage: no unit has it (ids start at 1, bosses carry 0).
    static constexpr int NoShooter = -1;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    const char* TypeName() const override { return "DangerzoneDestroyer"; }
    static void Describe(engine::TypeDescriptor<DangerzoneDestroyer>& d);
};

}  // namespace game
