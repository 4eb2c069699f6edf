#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/units/power_type.h"

namespace engine {
class Collider2D;
class Sprite;
}  // namespace engine

namespace game {

/// A power-up lying on the battlefield: it spins, counts itself among the power-ups on the field
/// while it lies there, and gives its effect to the first unit body that touches its trigger and
/// accepts it (bosses refuse, and then it stays).
class PowerUp : public engine::Component {
public:
    PowerType powerType = PowerType::FullHP;
    /// Degrees per second about the axis out of the screen.
    float rotationSpeed = 30.0f;

    /// Shows the sprite (on the object's sprite renderer) and sets the type.
    void Setup(const std::shared_ptr<engine::Sprite>& sprite, PowerType t);
    PowerType GetPowerType() const { return powerType; }
    /// True once a body has taken it; it goes at the end of the frame.
    bool IsTaken() const { return taken; }
    /// Every power-up awoken and not yet destroyed, in the order they awoke (the world's order of
    /// components), so callers need not pass over every component to find the few on the field.
    /// Inactive or disabled ones are listed too: check IsActiveAndEnabled.
    static const std::vector<PowerUp*>& Awoken();

    ~PowerUp() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PowerUp"; }
    static void Describe(engine::TypeDescriptor<PowerUp>& d);

private:
    void Unlist();

    bool counted = false;
    bool taken = false;
    bool listed = false;
};

}  // namespace game
